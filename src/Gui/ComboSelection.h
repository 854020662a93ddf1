#ifndef TALLYPORT_GUI_COMBOSELECTION_H
#define TALLYPORT_GUI_COMBOSELECTION_H

// Selection rules of a drop-down list whose items carry integer tags.

#include <vector>

namespace Gui {

// The index to select: one below -1 or not below `count` becomes 0.
int validComboIndex(int index, int count);
// The first item with the tag, else the valid form of the fallback index.
int comboIndexOfTag(const std::vector<int>& tags, int tag, int fallbackIndex);

} // namespace Gui

#endif
