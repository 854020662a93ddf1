#ifndef TALLYPORT_UTILS_FILEUTILS_H
#define TALLYPORT_UTILS_FILEUTILS_H

// Stateless helpers to find the program's folders, take paths apart, make file names safe and
// hand files to the system. Paths are UTF-8 texts; an empty path gives an empty result.

#include "Utils/FileResult.h"

#include <string>
#include <string_view>
#include <vector>

namespace Utils {

// Folders of the program.
std::string applicationPath();
std::string applicationFolder();
std::string applicationBaseName();
std::string appDataFolder();
std::string makerAppDataFolder(const std::string& name);

// Parts of a path. Backslash, slash and a drive colon all separate components.
std::string fileNameOf(const std::string& path);
std::string fileNameWithoutExtension(const std::string& path);
std::string directoryOf(const std::string& path);
std::string fullPathOf(const std::string& path);
std::string removeExtension(const std::string& path);
std::string changeExtension(const std::string& path, const std::string& extension);
// The name with each character that a file name cannot hold replaced, and a device name of
// Windows wrapped in "_", its extension kept ("con.txt" gives "_con_.txt").
std::string safeFileName(const std::string& name, const std::string& replacement);
// Whether Windows takes a file of this name for a device (CON, NUL, COM1, CONIN$ and the
// others), as it does whatever extension follows ("nul.txt" is the device NUL too).
bool isReservedFileName(std::string_view name);

// `folder`, the platform's path delimiter, then `name`.
std::string joinPath(const std::string& folder, const std::string& name);

// False for texts that no file system accepts in a path (NUL and other control characters,
// and on Windows also the characters < > | " * ? outside the drive colon).
bool isValidPath(const std::string& path);

// Whether two paths name one place once both are made absolute and normalised (in any letter
// case on Windows); links are not followed.
bool isSamePath(const std::string& a, const std::string& b);
// Whether `path` is `folder` or lies below it, compared as isSamePath compares.
bool isInFolder(const std::string& path, const std::string& folder);
// Whether a symbolic link is at the path itself.
bool isLink(const std::string& path);

bool fileExists(const std::string& path);
bool folderExists(const std::string& path);
// Creates the folder with all missing parents; true when it exists afterwards.
bool forceFolders(const std::string& path);
// True when a file can be created in the folder, or in the folder once it is created.
bool canWriteInFolder(const std::string& path);
// Copies a file over any existing target, atomically: a failure leaves the old target whole, and
// a link at the target is replaced by the copy. The result names the target.
FileResult copyFileOver(const std::string& from, const std::string& to);

// The system shell.
bool shellOpen(const std::string& file, const std::string& parameters);
bool openDocument(const std::string& path);
bool openFolder(const std::string& path);
bool runProgram(const std::string& executable, const std::vector<std::string>& arguments,
                const std::string& workingFolder = {});
bool createEmptyFile(const std::string& path);

} // namespace Utils

#endif
