#ifndef TALLYPORT_ARCHIVE_PROJECTARCHIVE_H
#define TALLYPORT_ARCHIVE_PROJECTARCHIVE_H

// A project packed for another machine: one zip archive holding the master project file, every
// sibling project file as it lay on disk, the project's folder tree as empty folders, and a
// manifest (manifest.ini) that names the source machine's folders and the SHA-256 of every file.
// Packing and unpacking only: what is read from disk and what is written is the controller's.

#include "App/ProgramFolders.h"
#include "App/ProjectParms.h"
#include "App/SiblingNumber.h"
#include "Utils/FileResult.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Archive {

struct SiblingFile {
    App::SiblingNumber sibling;
    std::string fileName; // without its folder
    std::string bytes;
    // When packed, the file differed from what the master project would write, and the user
    // chose to pack it as it was.
    bool outOfDate = false;
};

// What an archive holds, as packed on the source machine or unpacked from an archive.
struct ProjectPackage {
    std::string version;       // of the program that packed it
    std::string projectFolder; // on the source machine
    char pathDelimiter = '/';  // of the source machine's paths
    bool utf8CodePage = true;  // the source machine's files without a byte-order mark are UTF-8
    App::ProgramFolders programFolders; // on the source machine
    std::string masterFileName;
    std::string masterBytes;
    std::vector<SiblingFile> siblingFiles;
    // The project's folders below its project folder, relative, '/' between names; "" is the
    // project folder itself.
    std::vector<std::string> folders;
};

// The bounds an archive is read within, so that no archive can exhaust the memory.
struct ArchiveLimits {
    std::uint64_t archiveBytes = 64u << 20;
    std::uint64_t entryBytes = 16u << 20;
    std::uint64_t entries = 4096;
};

// The package of this machine: its version, path delimiter and code page.
ProjectPackage localPackage();

// One entry of a zip archive; a name ending in '/' is a folder.
struct ArchiveEntry {
    std::string name;
    std::string bytes;
};

// The entries of a package's archive: the manifest, the files and the folders.
std::vector<ArchiveEntry> archiveEntries(const ProjectPackage& package);
// A zip archive's bytes.
Utils::FileResult packEntries(const std::vector<ArchiveEntry>& entries, std::string& archive);
// packEntries of archiveEntries.
Utils::FileResult packProject(const ProjectPackage& package, std::string& archive);

// Unpacks and checks an archive: its size, every entry's name (no "..", no absolute path or
// drive, no link, no entry outside its folder), every entry's size, the manifest, the version
// (none newer than this program) and the SHA-256 of every file. The error names what is wrong.
Utils::FileResult unpackProject(std::string_view archive, ProjectPackage& package,
                                const ArchiveLimits& limits = {});
// The same over the archive file at `path`.
Utils::FileResult readProjectArchive(const std::string& path, ProjectPackage& package,
                                     const ArchiveLimits& limits = {});

// A file's bytes as this machine's programs read them: a file without a byte-order mark is in
// the system code page of the machine that packed it.
std::string toLocalText(const std::string& bytes, const ProjectPackage& package);

// A path that lay under `package`'s project folder moved under `newFolder`, with this machine's
// delimiter; nothing for another path.
std::optional<std::string> remapPath(const std::string& path, const ProjectPackage& package,
                                     const std::string& newFolder);
// The project with every path that lay under `package`'s project folder moved under
// `newFolder`; other paths stay as they are.
App::ProjectParms remapProject(const App::ProjectParms& project, const ProjectPackage& package,
                               const std::string& newFolder);
// A sibling file's text (as this machine reads it) with every value that is a path under
// `package`'s project folder moved under `newFolder`; every other byte stays.
std::string remapSiblingFile(const std::string& text, const ProjectPackage& package,
                             const std::string& newFolder);

// A folder of the package made a path below `projectFolder`.
std::string folderBelow(const std::string& projectFolder, const std::string& relative);

// A path below `projectFolder` as the package names it; nothing for one outside it.
std::optional<std::string> relativeFolder(const std::string& projectFolder,
                                          const std::string& path);

} // namespace Archive

#endif
