#ifndef TALLYPORT_CONTROLLERS_PROJECTDOCUMENT_H
#define TALLYPORT_CONTROLLERS_PROJECTDOCUMENT_H

// The master project being edited: its values, whether it has unsaved changes, and whether a
// new project's folder still follows its name. Every edit goes through the editing rules.

#include "App/InputRules.h"
#include "App/ProjectParms.h"
#include "App/SiblingNumber.h"

#include <optional>
#include <string>

namespace Controllers {

class ProjectDocument {
public:
    const App::ProjectParms& projectParms() const { return project_; }
    bool modified() const { return modified_; }

    // What an undo needs: the master project, and whether its folder still follows its name,
    // as they stood at one moment. Restoring one puts both back, derived folders included; the
    // project then counts as modified unless it is what was last opened or saved.
    struct Snapshot {
        App::ProjectParms project;
        bool folderFollowsName = false;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const { return {project_, folderFollowsName_}; }
    void restore(const Snapshot& snapshot);
    // A new project's folder is the default project folder joined with its name, and follows
    // the name until the folder is edited or the project saved: the folder that `name` would
    // bring then, nothing once the folder no longer follows.
    std::optional<std::string> folderFollowingName(const std::string& name) const;
    // The folder of its own that a project of that name gets below `parent`: `parent` joined
    // with the name as a file name holds it; nothing without a parent.
    static std::string folderForName(const std::string& parent, const std::string& name);

    // Each setter goes through the input rules first: a refused value changes nothing and the
    // refusal says which field and why; an accepted one is stored as tidied.
    App::InputRefusal setProjectDetails(const std::string& name, App::ProjectType type,
                                        const std::string& folder);
    // One block of `edited`, every field of it, with what it derives in the other blocks: 0 the
    // project's details, otherwise the sibling's SiblingNumber. A block without fields changes
    // nothing.
    App::InputRefusal setProjectBlock(int block, const App::ProjectParms& edited);
    void setSiblingActive(App::SiblingNumber sibling, bool use);
    // Stores an edited copy of the project as it is, past the rules; modified only when it
    // differs.
    void takeEdit(App::ProjectParms edited);

    // A new project in a folder of its own below the default project folder, as it was last
    // opened or saved, using the siblings installed here (the defaults when none is).
    void newProject();
    // A new project that counts as unsaved until it is saved.
    void newUnsavedProject();
    // The project as a master project file holds it, opened or saved: nothing unsaved, and its
    // folder no longer follows its name.
    void load(App::ProjectParms project);
    // The project, holding unsaved edits, put in place of the current one.
    void replaceUnsaved(App::ProjectParms project);
    // The project is as it was opened or saved.
    void markSaved();
    // The project has been written to its master project file: as `load`, with its values.
    void markStored();
    // Saved under `name` as `saved`: whatever else was edited stays unsaved.
    void markRenamed(const std::string& name, const App::ProjectParms& saved);

private:
    App::ProjectParms project_;
    bool modified_ = false;
    // The project as last opened, saved or started; nothing after New Project, which counts as
    // unsaved until it is saved.
    std::optional<App::ProjectParms> saved_ = project_;
    // The default project folder a new project's folder follows its name in.
    std::string followedFolder_;
    bool folderFollowsName_ = false;
};

} // namespace Controllers

#endif
