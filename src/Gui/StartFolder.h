#ifndef TALLYPORT_GUI_STARTFOLDER_H
#define TALLYPORT_GUI_STARTFOLDER_H

#include <string>

namespace Gui {

// The folder a file or folder picker opens in for a path that may not exist: the path's own
// folder, the path when it is a folder, else the fallback folder, else nothing.
std::string startFolder(const std::string& path, const std::string& fallback);

} // namespace Gui

#endif
