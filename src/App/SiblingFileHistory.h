#ifndef TALLYPORT_APP_SIBLINGFILEHISTORY_H
#define TALLYPORT_APP_SIBLINGFILEHISTORY_H

// The earlier versions of the sibling files this program replaces. A sibling reads only the one
// "._bak" beside its file, so a second overwrite would lose the first version for good; the
// history keeps the last versions of each file in the program's own folder, where no sibling
// looks, each with its date and what wrote it.
//
// Each file has a folder of its own, named after the file and keyed by its whole path, so that
// two files of one name in different folders never mix. It holds one file per version and an
// index (versions.ini), every one of them written atomically and never through a link; every
// change of a file's history holds the index's lock.

#include "Utils/FileResult.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App {

struct FileVersion {
    int number = 0;        // never given again for the same file: `restore` names it safely
    std::string date;      // when the version was written, local time "YYYY-MM-DD HH:MM:SS"
    std::string writtenBy; // the command of this program, or another program
    std::uint64_t size = 0;
};

class SiblingFileHistory {
public:
    static constexpr std::size_t versionsKept = 10;
    // What wrote a version that this program did not write (the sibling, an editor).
    static constexpr const char* otherWriter = "another program";

    // `folder` holds the histories of all files; it is made when the first version is kept.
    explicit SiblingFileHistory(std::string folder);

    // The history folder of this installation, beside its settings and master projects.
    static std::string defaultFolder();

    // Called just before `writer` (a command: "Create Project Files", "Import Project", ...)
    // writes `bytes` at `path`: keeps `replaced`, what the file holds now (nothing for a new
    // file), as its newest version, drops the oldest beyond versionsKept, and notes what is
    // about to be written, so that the next version kept can say what wrote it.
    Utils::FileResult recordWrite(const std::string& path,
                                  const std::optional<std::string>& replaced,
                                  const std::string& bytes, const std::string& writer);

    // The versions kept of the file at `path`, newest first; none when there are none.
    Utils::FileResult versions(const std::string& path, std::vector<FileVersion>& list) const;

    // The bytes of one version; fails, naming it, when there is no such version or its bytes no
    // longer match what was kept.
    Utils::FileResult versionBytes(const std::string& path, int number, std::string& bytes) const;

    // Whether `bytes`, what the file at `path` holds now, are what this program last wrote
    // there: false when someone else wrote the file since, or this program never wrote it.
    bool isLastWrite(const std::string& path, const std::string& bytes) const;

    // The folder that holds the history of the file at `path`.
    std::string folderOf(const std::string& path) const;

private:
    std::string folder_;
};

} // namespace App

#endif
