#ifndef TALLYPORT_GUI_MENUMNEMONICS_H
#define TALLYPORT_GUI_MENUMNEMONICS_H

// Menu captions made from names (the siblings' in the Launch menu) each get a mnemonic of
// their own, so that every item can be chosen by keyboard.

#include <string>
#include <vector>

namespace Gui {

// The captions with "&" before the first letter or digit of each that no caption before it
// took (letters in any case count as one); a caption left without one stays as it is. An "&"
// of the caption itself is doubled, so that it shows.
std::vector<std::string> withMnemonics(const std::vector<std::string>& captions);

} // namespace Gui

#endif
