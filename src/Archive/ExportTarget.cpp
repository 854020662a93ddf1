/*
 * Checks an archive's target in three steps, the first refusal returning: the same path as one of
 * the own files, a place inside an own folder, then a name ending in ".lock". An empty text means
 * the target may be written.
 */
#include "Archive/ExportTarget.h"

#include "Utils/FileUtils.h"
#include "Utils/StringUtils.h"

#include <string_view>

namespace Archive {

std::string exportTargetRefusal(const std::string& target, const std::vector<OwnPlace>& ownFiles,
                                const std::vector<OwnPlace>& ownFolders) {
    const std::string refused = "The archive would replace ";
    for (const OwnPlace& own : ownFiles) {
        if (Utils::isSamePath(target, own.path))
            return refused + own.what + " \"" + own.path + "\". Please choose another file name.";
    }
    for (const OwnPlace& own : ownFolders) {
        if (Utils::isInFolder(target, own.path))
            return "The archive would be written into " + own.what + " \"" + own.path +
                   "\". Please choose another folder.";
    }
    const std::string_view lock = ".lock";
    // The suffix is compared in any letter case, so "Data.LOCK" is refused as well.
    if (target.size() >= lock.size() &&
        Utils::equalsIgnoreCase(std::string_view(target).substr(target.size() - lock.size()), lock))
        return refused + "the lock file \"" + target + "\". Please choose another file name.";
    return {};
}

} // namespace Archive
