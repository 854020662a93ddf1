#ifndef TALLYPORT_APP_MASTERPROJECTFILE_H
#define TALLYPORT_APP_MASTERPROJECTFILE_H

// The master project file: one INI file per project name in the folder Project of the
// program's data folder.

#include "App/ProjectParms.h"
#include "Utils/FileResult.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace App {

// The master project file's name without folder and extension: the project name with "_" for
// every character a file name cannot hold. Its own file name is itself, so it finds the same
// file again.
std::string masterProjectFileName(const std::string& name);

// <program data folder>/Project/<masterProjectFileName>.prj
std::string masterProjectFilePath(const std::string& name);

// The project name held by the master project file of that file name (masterProjectFileName),
// for lists that show projects; the file name itself when the file cannot be read or names no
// project.
std::string masterProjectNameOf(const std::string& fileName);

// The projects whose master project files in the Project folder name `folder` as their project
// folder, by name; a file that cannot be read as a master project is left out.
std::vector<std::string> projectsWithFolder(const std::string& folder);

// Writes every key of the record to the file of its name, under the file's lock. Keys the
// program does not know stay in the file. A file that cannot be written is reported in the
// result; the old file is then untouched.
Utils::FileResult writeMasterProject(const ProjectParms& project);

// What a save that expects the file to be as it was found.
struct [[nodiscard]] MasterProjectSave {
    Utils::FileResult result;
    // False with an ok result: someone else changed the file, and nothing was written.
    bool saved = false;
    // The bytes the file holds now: those written, or those found; nothing when there is no file.
    std::optional<std::string> onDisk;
};

// Saves as writeMasterProject does, but only when the file, read inside its lock, still holds
// `expected` (nothing: that there is no file), so that no one else's save is overwritten blind.
// With `backup`, the file found is first copied there, within the same lock.
MasterProjectSave saveMasterProjectOver(const ProjectParms& project,
                                        const std::optional<std::string>& expected,
                                        const std::string& backup = {});

// Writes `bytes` as a new master project file at `path`, under its lock. A file that is there
// already, or appeared meanwhile, is never replaced: `saved` is then false and `onDisk` holds it.
MasterProjectSave createMasterProjectFile(const std::string& path, std::string_view bytes);

// Removes the master project file at `path`, under its lock, only when it still holds `expected`:
// `saved` is false, with `onDisk` as found, when someone else changed it since it was read.
MasterProjectSave removeMasterProjectFile(const std::string& path,
                                          const std::optional<std::string>& expected);

// The text a save of the record over a file holding `bytes` writes.
std::string renderMasterProject(const ProjectParms& project, std::string_view bytes);

// The text the master project file would hold after writeMasterProject, without writing
// anything; fails when the current file cannot be read.
Utils::FileResult masterProjectText(const ProjectParms& project, std::string& text);

// Reads the file into the record, which it replaces: key by key with the reading defaults, the
// Larchet folders only when its Use reads true; a field the file does not hold has the value of
// a new record. Reading never writes. `bytes` gets what the file held (nothing: no file). A file
// that does not exist, or holds nothing, gives a new project named after the file. A file that
// is not a master project (another program's file, not text, far too large) is refused and
// the record left alone.
Utils::FileResult readMasterProject(const std::string& path, ProjectParms& project,
                                    std::optional<std::string>& bytes);
// The same over the bytes of the file at `path`.
Utils::FileResult parseMasterProject(const std::string& path, std::string_view bytes,
                                     ProjectParms& project);

} // namespace App

#endif
