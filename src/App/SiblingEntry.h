#ifndef TALLYPORT_APP_SIBLINGENTRY_H
#define TALLYPORT_APP_SIBLINGENTRY_H

// The shape of one line of the sibling table: everything the program knows about a sibling.
// The table itself is built in src/Siblings, which knows the renderers, and handed to those who
// read it, so that this layer needs none of the sibling modules.

#include "App/SiblingNumber.h"
#include "Utils/FileResult.h"

#include <string>
#include <string_view>
#include <vector>

namespace App {

struct ProjectParms;

// A sibling whose project file lies in a folder its own block of the master project names, as
// <that folder>/<safe name>/<safe name>.<extension>, rather than below its program folder.
struct OwnFileFolder {
    // The block's folder field.
    std::string& (*in)(ProjectParms&);
    // The folder used while the project leaves the field empty: the one the sibling installed as
    // `executable` uses by itself. Only reads.
    std::string (*whenEmpty)(const std::string& executable);

    const std::string& of(const ProjectParms& p) const { return in(const_cast<ProjectParms&>(p)); }
};

// What a sibling is started with.
enum class LaunchArgument { None, ProjectFile, ProjectName };

// A sibling file's new text from the master project and the file's current text (empty for a
// new file); it touches no disk and asks nothing.
using SiblingRenderer = Utils::FileResult (*)(const ProjectParms& project,
                                              std::string_view existing, std::string& text);

struct SiblingEntry {
    SiblingNumber number;       // its use flag is the Use field of the master block of that number
    std::string_view extension; // of its project file; empty when it has none
    // Null when the file lies in <program folder>/Project/<safe name>.<extension>.
    const OwnFileFolder* ownFileFolder;
    bool pathAsBuilt;            // its file is written at the path as joined, not made absolute
    std::string_view summaryEnd; // what ends its entry in the summary of the files created
    std::vector<std::string> (*foldersToCreate)(const ProjectParms&);
    LaunchArgument launchArgument;
    SiblingRenderer render; // null when it has no project file
    bool keepsOwnBackup;    // an old file is also copied to ".bak", which the sibling reads

    bool hasProjectFile() const { return render != nullptr; }
};

} // namespace App

#endif
