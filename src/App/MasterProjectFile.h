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

// Reads the file into the existing record, key by key with the reading defaults. The Larchet
// folders are read only when its Use reads true; fields the file does not hold keep their
// values. A file that does not exist is created, empty.
FileResult readMasterProject(const std::string& path, ProjectParms& project);

} // namespace App

#endif
