#include "Controllers/ProjectDocument.h"

#include "App/MasterProjectFile.h"
#include "App/ProjectEditing.h"
#include "App/Settings.h"
#include "Utils/FileUtils.h"
#include "Utils/StringUtils.h"

#include <algorithm>

namespace Controllers {

void ProjectDocument::markSaved() {
    modified_ = false;
    saved_ = project_;
}

void ProjectDocument::restore(const Snapshot& snapshot) {
    project_ = snapshot.project;
    folderFollowsName_ = snapshot.folderFollowsName;
    modified_ = !saved_ || project_ != *saved_;
}

std::optional<std::string> ProjectDocument::folderFollowingName(const std::string& name) const {
    if (!folderFollowsName_)
        return std::nullopt;
    return folderForName(followedFolder_, name);
}

std::string ProjectDocument::folderForName(const std::string& parent, const std::string& name) {
    const std::string leaf = App::masterProjectFileName(Utils::trim(name));
    // A name of dots alone would lead out of the parent folder; without a name there is none.
    if (parent.empty() || leaf.find_first_not_of('.') == std::string::npos)
        return parent;
    return Utils::joinPath(parent, leaf);
}

void ProjectDocument::takeEdit(App::ProjectParms edited) {
    // Only a real change counts: committing what is already there leaves the project unmodified.
    if (edited == project_)
        return;
    project_ = std::move(edited);
    modified_ = true;
}

App::InputRefusal ProjectDocument::setProjectDetails(const std::string& name, App::ProjectType type,
                                                     const std::string& folder) {
    App::ProjectParms edited = project_;
    edited.details = {name, type, folder};
    return setProjectBlock(0, edited);
}

App::InputRefusal ProjectDocument::setProjectBlock(int block, const App::ProjectParms& edited) {
    const std::string_view section = App::blockSection(block);
    if (section.empty())
        return {};
    // The rules check the block as given and tidy it; the tidied values are then stored.
    App::ProjectParms candidate = project_;
    App::setProjectBlock(candidate, block, edited);
    if (App::InputRefusal refusal = App::checkProjectInput(candidate, section))
        return refusal;
    if (block == 0) {
        // The folder follows the name unless the user gave another; one the window filled in
        // from the name as it was typed is still the name's.
        App::ProjectDetails& details = candidate.details;
        const std::optional<std::string> following = folderFollowingName(details.name);
        folderFollowsName_ = following && (details.folder == project_.details.folder ||
                                           details.folder == *following);
        if (folderFollowsName_)
            details.folder = *following;
    }
    App::ProjectParms next = project_;
    App::setProjectBlock(next, block, candidate);
    takeEdit(std::move(next));
    return {};
}

void ProjectDocument::setSiblingActive(App::SiblingNumber sibling, bool use) {
    App::ProjectParms edited = project_;
    App::setSiblingActive(edited, sibling, use);
    takeEdit(std::move(edited));
}

namespace {

// A new project uses the siblings installed here, when any is; with none installed it keeps the
// defaults, which name the usual set.
void useInstalledSiblings(App::ProjectParms& project, const App::ProgramFolders& programFolders) {
    struct Block {
        App::SiblingNumber sibling;
        bool installed;
    };
    std::vector<Block> blocks;
    for (const App::SiblingNumber sibling : App::programFolderOrder) {
        if (!App::blockSection(static_cast<int>(sibling)).empty())
            blocks.push_back({sibling, App::isSiblingInstalled(programFolders, sibling)});
    }
    if (std::ranges::none_of(blocks, &Block::installed))
        return;
    for (const Block& block : blocks)
        App::setSiblingActive(project, block.sibling, block.installed);
}

} // namespace

void ProjectDocument::newProject() {
    std::string folder;
    App::ProgramFolders programFolders;
    {
        App::Settings settings;
        folder = settings.readDefaultProjectPath();
        programFolders = settings.readProgramFolders();
    }
    // A default folder the rules refuse (edited by hand in the settings) is left out rather than
    // taken relative to wherever the program happens to run.
    if (!App::folderRefusal(folder).empty())
        folder.clear();
    project_ = App::ProjectParms{};
    // Each new project gets a folder of its own below the default one, so that two never write
    // into one tree.
    followedFolder_ = folder;
    folderFollowsName_ = !folder.empty();
    // The sibling folders follow the project folder exactly as when the folder is set by hand.
    App::setProjectDetails(project_, project_.details.name, project_.details.type,
                           folderFollowingName(project_.details.name).value_or(folder));
    useInstalledSiblings(project_, programFolders);
    markSaved();
}

void ProjectDocument::newUnsavedProject() {
    newProject();
    modified_ = true;
    saved_.reset();
}

void ProjectDocument::load(App::ProjectParms project) {
    project_ = std::move(project);
    markStored();
}

void ProjectDocument::markStored() {
    // Once on disk, the folder may hold the project's files: renaming no longer moves it.
    folderFollowsName_ = false;
    markSaved();
}

void ProjectDocument::replaceUnsaved(App::ProjectParms project) {
    project_ = std::move(project);
}

void ProjectDocument::markRenamed(const std::string& name, const App::ProjectParms& saved) {
    project_.details.name = name;
    folderFollowsName_ = false;
    saved_ = saved;
    modified_ = project_ != saved;
}

} // namespace Controllers
