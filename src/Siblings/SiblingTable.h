#ifndef TALLYPORT_SIBLINGS_SIBLINGTABLE_H
#define TALLYPORT_SIBLINGS_SIBLINGTABLE_H

// The sibling table: one entry per sibling program, in the order in which their files are
// written, their folders created and their program folders listed. What else a new sibling
// takes is listed beside the sibling list, in App/SiblingNumber.h.

#include "App/SiblingEntry.h"

#include <span>

namespace Siblings {

std::span<const App::SiblingEntry> siblingTable();

// The entry of a sibling; null for a number that is none.
const App::SiblingEntry* siblingEntry(App::SiblingNumber number);
// The keys of the sibling's file that the master project writes; none for a sibling without a
// file.
std::span<const App::SiblingFileKey> siblingFileKeys(App::SiblingNumber sibling);

} // namespace Siblings

#endif
