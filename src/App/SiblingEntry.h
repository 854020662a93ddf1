#ifndef TALLYPORT_APP_SIBLINGENTRY_H
#define TALLYPORT_APP_SIBLINGENTRY_H

// The shape of one line of the sibling table: everything the program knows about a sibling.
// The table itself is built in src/Siblings, which knows the renderers, and handed to those who
// read it, so that this layer needs none of the sibling modules.

#include "App/MasterProjectFields.h"
#include "App/SiblingNumber.h"
#include "Utils/FileResult.h"

#include <algorithm>
#include <iterator>
#include <span>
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

enum class KeySource {
    AsIs, // the field's value, unchanged
    // Made from the field (and perhaps others): cannot be taken back. The project's name counts
    // as such even where a file holds it as it is: it names the file itself, so taking it back
    // would move the project to other files.
    Derived
};

// One key of a sibling's file and the field of the master project it comes from.
struct SiblingFileKey {
    const char* section; // in the sibling's file
    const char* key;
    const char* fieldSection; // of the master project file
    const char* fieldKey;
    KeySource source;
};

// One row of the sibling table, written with designated initialisers: what a row leaves out is
// what most siblings have.
struct SiblingEntry {
    SiblingNumber number;       // its use flag is the Use field of the master block of that number
    std::string_view extension; // of its project file; empty when it has none
    // Null when the file lies in <program folder>/Project/<safe name>.<extension>.
    const OwnFileFolder* ownFileFolder = nullptr;
    bool pathAsBuilt = false; // its file is written at the path as joined, not made absolute
    std::string_view summaryEnd = "\n\n"; // what ends its entry in the summary of the files created
    // The folders the sibling keeps inside those its block's fields create; null for none.
    std::vector<std::string> (*foldersInside)(const ProjectParms&) = nullptr;
    LaunchArgument launchArgument = LaunchArgument::ProjectFile;
    SiblingRenderer render = nullptr; // null when it has no project file
    bool keepsOwnBackup = false; // an old file is also copied to ".bak", which the sibling reads
    // Which key of its file comes from which field of the master project: for adopting the
    // sibling's edits, the launch question and the preview.
    std::span<const SiblingFileKey> fileKeys = {};

    bool hasProjectFile() const { return render != nullptr; }

    // What "Create Project Files" creates for it: the folders of its block, then its own inside.
    std::vector<std::string> foldersToCreate(const ProjectParms& project) const {
        std::vector<std::string> folders = blockFolders(static_cast<int>(number), project);
        if (foldersInside)
            std::ranges::copy(foldersInside(project), std::back_inserter(folders));
        return folders;
    }
};

} // namespace App

#endif
