#ifndef TALLYPORT_APP_SIBLINGNUMBER_H
#define TALLYPORT_APP_SIBLINGNUMBER_H

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The one list of the sibling programs: each one's name and fixed number (the main window's
// launch buttons carry it), in the order of the ProgramFolders record and the sibling table.
// The enumeration, the names, the count and that order all come from here. A new sibling is a
// line here and a row of the sibling table (src/Siblings/SiblingTable.cpp); one with a project
// file also has its module folder beside that table, its block record (App/ProjectParms.h) and
// its field rows (App/MasterProjectFields.cpp). The build, the tests, the command line's help,
// the fuzz targets and the manual take it from those.
#define TALLYPORT_SIBLINGS(X)                                                                      \
    X(Quayline, 1)                                                                                 \
    X(Harrow, 2)                                                                                   \
    X(Tillard, 3)                                                                                  \
    X(Meridale, 4)                                                                                 \
    X(Corrie, 6)                                                                                   \
    X(Larchet, 5)                                                                                  \
    X(Thornet, 7)                                                                                  \
    X(Wendle, 8)                                                                                   \
    X(Gorsey, 9)

namespace App {

#define TALLYPORT_SIBLING_ENUMERATOR(name, number) name = number,
enum class SiblingNumber : int { TALLYPORT_SIBLINGS(TALLYPORT_SIBLING_ENUMERATOR) };
#undef TALLYPORT_SIBLING_ENUMERATOR

struct SiblingNameEntry {
    SiblingNumber number;
    std::string_view name; // as in file names, program folders, settings keys and messages
};

#define TALLYPORT_SIBLING_NAME_ENTRY(name, number) SiblingNameEntry{SiblingNumber::name, #name},
inline constexpr std::array siblingNames = {TALLYPORT_SIBLINGS(TALLYPORT_SIBLING_NAME_ENTRY)};
#undef TALLYPORT_SIBLING_NAME_ENTRY

inline constexpr std::size_t siblingCount = siblingNames.size();

// The numbers run from 1 to the count, each once: the launch buttons and the master project's
// blocks are indexed by them.
static_assert([] {
    std::array<bool, siblingCount + 1> seen{};
    for (const SiblingNameEntry& entry : siblingNames) {
        const auto number = static_cast<std::size_t>(entry.number);
        if (number < 1 || number > siblingCount || seen[number])
            return false;
        seen[number] = true;
    }
    return true;
}());

// Every sibling, in the list's order.
inline constexpr std::array<SiblingNumber, siblingCount> programFolderOrder = [] {
    std::array<SiblingNumber, siblingCount> order{};
    for (std::size_t i = 0; i < siblingCount; ++i)
        order[i] = siblingNames[i].number;
    return order;
}();

// The sibling's name; empty for any other number.
std::string siblingName(SiblingNumber sibling);

} // namespace App

#endif
