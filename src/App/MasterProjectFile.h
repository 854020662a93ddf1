#ifndef TALLYPORT_APP_MASTERPROJECTFILE_H
#define TALLYPORT_APP_MASTERPROJECTFILE_H

// The master project file: one INI file per project name in the folder Project of the
// program's data folder.

#include "App/FileResult.h"
#include "App/ProjectParms.h"

#include <string>

namespace App {

// The master project file's name without folder and extension: the project name with "_" for
// every character a file name cannot hold. Its own file name is itself, so it finds the same
// file again.
std::string masterProjectFileName(const std::string& name);

// <program data folder>/Project/<masterProjectFileName>.prj
std::string masterProjectFilePath(const std::string& name);

// Writes every key of the record to the file of its name. Keys the program does not know stay
// in the file. A file that cannot be written is reported in the result; the old file is then
// untouched.
FileResult writeMasterProject(const ProjectParms& project);

// The text the master project file would hold after writeMasterProject, without writing
// anything; fails when the current file cannot be read.
FileResult masterProjectText(const ProjectParms& project, std::string& text);

// Reads the file into the record, which it replaces: key by key with the reading defaults, the
// Larchet folders only when its Use reads true; a field the file does not hold has the value of
// a new record. Reading never writes. A file that does not exist, or holds nothing, gives a new
// project named after the file (`exists` tells which). A file that is not a master project
// (another program's file, not text, far too large) is refused and the record left alone.
FileResult readMasterProject(const std::string& path, ProjectParms& project, bool& exists);

} // namespace App

#endif
