#ifndef TALLYPORT_APP_PROGRAMFOLDERS_H
#define TALLYPORT_APP_PROGRAMFOLDERS_H

#include "App/SiblingNumber.h"

#include <array>
#include <string>

namespace App {

// The siblings' installation folders, in the order of the sibling list.
struct ProgramFolders {
    std::array<std::string, siblingCount> folders;

    // The folder of a sibling; an unknown number gives an empty text.
    const std::string& of(SiblingNumber sibling) const;
    void set(SiblingNumber sibling, const std::string& folder);

    bool operator==(const ProgramFolders&) const = default;
};

} // namespace App

#endif
