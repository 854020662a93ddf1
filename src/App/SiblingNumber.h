#ifndef TALLYPORT_APP_SIBLINGNUMBER_H
#define TALLYPORT_APP_SIBLINGNUMBER_H

#include <array>
#include <string>

namespace App {

// The sibling programs by their fixed numbers; the main window's launch buttons carry them.
enum class SiblingNumber : int {
    Quayline = 1,
    Harrow = 2,
    Tillard = 3,
    Meridale = 4,
    Larchet = 5,
    Corrie = 6,
    Thornet = 7,
    Wendle = 8,
    Gorsey = 9
};

// The name used in file names, program folders, settings keys and messages; empty for any
// other number.
std::string siblingName(SiblingNumber sibling);
// All nine siblings in the order of the ProgramFolders record and the sibling table.
inline constexpr std::array<SiblingNumber, 9> programFolderOrder = {
    SiblingNumber::Quayline, SiblingNumber::Harrow, SiblingNumber::Tillard,
    SiblingNumber::Meridale, SiblingNumber::Corrie, SiblingNumber::Larchet,
    SiblingNumber::Thornet,  SiblingNumber::Wendle, SiblingNumber::Gorsey};

} // namespace App

#endif
