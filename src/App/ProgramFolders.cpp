/*
 * Looks up a sibling's folder by its position in programFolderOrder: of reads it and set writes
 * it, while a number missing from that order reads as empty and is never stored.
 */
#include "App/ProgramFolders.h"

#include <algorithm>

namespace App {

namespace {

int slotOf(SiblingNumber sibling) {
    const auto it = std::find(programFolderOrder.begin(), programFolderOrder.end(), sibling);
    return it == programFolderOrder.end() ? -1 : static_cast<int>(it - programFolderOrder.begin());
}

} // namespace

const std::string& ProgramFolders::of(SiblingNumber sibling) const {
    // Static, so the reference returned for an unknown sibling outlives the call.
    static const std::string none;
    const int slot = slotOf(sibling);
    return slot < 0 ? none : folders[static_cast<size_t>(slot)];
}

void ProgramFolders::set(SiblingNumber sibling, const std::string& folder) {
    if (const int slot = slotOf(sibling); slot >= 0)
        folders[static_cast<size_t>(slot)] = folder;
}

} // namespace App
