#ifndef TALLYPORT_ARCHIVE_EXPORTTARGET_H
#define TALLYPORT_ARCHIVE_EXPORTTARGET_H

// Where an export may write its archive: never over one of the program's own files.

#include <string>
#include <vector>

namespace Archive {

// A file, or a folder of files, that the program keeps; `what` names it in a refusal.
struct OwnPlace {
    std::string what;
    std::string path;
};

// Why the archive may not be written at `target`: it is one of `ownFiles`, lies in one of
// `ownFolders` (the master projects' folder) or is a lock file. Empty when it may. The target's
// name is compared, not where a link at it points: the export replaces such a link.
std::string exportTargetRefusal(const std::string& target, const std::vector<OwnPlace>& ownFiles,
                                const std::vector<OwnPlace>& ownFolders);

} // namespace Archive

#endif
