#include "App/ProjectManager.h"

#include "App/MessageService.h"
#include "Utils/FileUtils.h"

#include <array>
#include <string_view>

namespace App {

namespace {

struct SiblingFileLayout {
    SiblingNumber sibling;
    std::string_view extension;
    std::string_view summaryEnd; // Thornet and Wendle end their entry with a blank
};

constexpr std::array<SiblingFileLayout, 8> fileLayouts = {{
    {SiblingNumber::Quayline, "qlproj", "\n\n"},
    {SiblingNumber::Harrow, "prj", "\n\n"},
    {SiblingNumber::Tillard, "prj", "\n\n"},
    {SiblingNumber::Meridale, "mdprj", "\n\n"},
    {SiblingNumber::Corrie, "prj", "\n\n"},
    {SiblingNumber::Larchet, "lkp", "\n\n"},
    {SiblingNumber::Thornet, "tqp", " \n\n"},
    {SiblingNumber::Wendle, "prj", " \n\n"},
}};

const SiblingFileLayout* layoutOf(SiblingNumber sibling) {
    for (const SiblingFileLayout& layout : fileLayouts) {
        if (layout.sibling == sibling)
            return &layout;
    }
    return nullptr;
}

} // namespace

bool isSiblingActive(const ProjectParms& project, SiblingNumber sibling) {
    switch (sibling) {
    case SiblingNumber::Quayline:
        return project.quayline.use;
    case SiblingNumber::Harrow:
        return project.harrow.use;
    case SiblingNumber::Tillard:
        return project.tillard.use;
    case SiblingNumber::Meridale:
        return project.meridale.use;
    case SiblingNumber::Corrie:
        return project.corrie.use;
    case SiblingNumber::Larchet:
        return project.larchet.use;
    case SiblingNumber::Thornet:
        return project.thornet.use;
    case SiblingNumber::Wendle:
        return project.wendle.use;
    case SiblingNumber::Gorsey:
        break;
    }
    return false;
}

std::string projectFilePath(SiblingNumber sibling, const ProjectParms& project,
                            const std::string& programFolder, bool absolute) {
    const SiblingFileLayout* layout = layoutOf(sibling);
    if (!layout)
        return {};
    std::string name = Utils::safeFileName(project.details.name, "_");
    // Meridale's file gets a folder of the project's name: a name of dots alone would climb
    // out of the master project folder instead.
    if (sibling == SiblingNumber::Meridale && !name.empty() &&
        name.find_first_not_of('.') == std::string::npos)
        name.assign(name.size(), '_');
    const std::string folder = sibling == SiblingNumber::Meridale
                                   ? Utils::joinPath(project.meridale.masterProjectFolder, name)
                                   : Utils::joinPath(programFolder, "Project");
    const std::string path = Utils::joinPath(folder, name + "." + std::string(layout->extension));
    return absolute ? Utils::fullPathOf(path) : path;
}

ProjectManager::ProjectManager(MessageService& messages, std::vector<SiblingWriterEntry> writers)
    : messages_(messages), writers_(std::move(writers)) {}

const SiblingWriter* ProjectManager::writerOf(SiblingNumber sibling) const {
    for (const SiblingWriterEntry& entry : writers_) {
        if (entry.sibling == sibling)
            return &entry.writer;
    }
    return nullptr;
}

bool ProjectManager::createAllProjectFiles(ProjectParms& project,
                                           const ProgramFolders& programFolders) {
    failed_ = false;
    std::array<std::string, fileLayouts.size()> written;
    try {
        for (size_t i = 0; i < fileLayouts.size(); ++i) {
            const SiblingNumber sibling = fileLayouts[i].sibling;
            const SiblingWriter* writer = writerOf(sibling);
            if (writer && isSiblingActive(project, sibling))
                written[i] = (*writer)(*this, project, programFolders.of(sibling));
        }
    } catch (const BackupError& error) {
        // The old file could not be kept: stop before anything else is written.
        messages_.showError(error.what());
        return false;
    }

    createProjectFolders(project);

    std::string summary = "The following project files have been created:\n\n";
    bool any = false;
    for (size_t i = 0; i < fileLayouts.size(); ++i) {
        if (written[i].empty())
            continue;
        any = true;
        summary += siblingName(fileLayouts[i].sibling) + ": \n" + written[i] +
                   std::string(fileLayouts[i].summaryEnd);
    }
    messages_.showInformation(any ? summary : "No project files were created.");
    return !failed_;
}

bool ProjectManager::confirmOverwrite(const std::string& label, const std::string& path) {
    if (!Utils::fileExists(path))
        return true;
    const int answer = messages_.showWarning(label + " project file already exists:\n\n    " +
                                                 path + "\n\nDo you want to overwrite it?",
                                             MessageButtons::yesNo);
    if (answer != MessageResult::yes)
        return false;
    std::string error;
    if (!Utils::copyFileOver(path, path + "._bak", error))
        throw BackupError(error);
    return true;
}

std::string ProjectManager::reportWriteFailure(const std::string& path, const std::string& reason) {
    failed_ = true;
    messages_.showError("Unable to write file:\n\n    " + path + "\n\n" + reason);
    return {};
}

void ProjectManager::createProjectFolders(const ProjectParms& project) {
    if (!createFolder(project.details.folder))
        return;
    auto createAll = [this](std::initializer_list<const std::string*> folders) {
        for (const std::string* folder : folders)
            createFolder(*folder);
    };
    if (project.quayline.use) {
        const ProjectQuayline& q = project.quayline;
        createAll({&q.p2Folder, &q.databaseFolder, &q.outputFolder, &q.acousticOutputFolder,
                   &q.reportsFolder});
    }
    if (project.harrow.use) {
        const HarrowFolders& h = project.harrow.folders;
        createAll({&h.projectFolder, &h.databaseFolder, &h.outputFolder, &h.reportsFolder});
    }
    if (project.tillard.use)
        createFolder(project.tillard.projectFolder);
    if (project.meridale.use)
        createFolder(project.meridale.masterProjectFolder);
    if (project.corrie.use) {
        const ProjectCorrie& c = project.corrie;
        createAll({&c.sourceFolder, &c.receiverFolder, &c.relationalFolder, &c.auxiliaryFolder});
        createFolder(Utils::directoryOf(c.scanReportFile));
    }
    if (project.larchet.use) {
        const ProjectLarchet& l = project.larchet;
        createAll({&l.sourcePingerSpsFolder, &l.acousticDataFileFolder, &l.receiverPreplotSpsFolder,
                   &l.receiverPostplotSpsFolder});
    }
    if (project.thornet.use)
        createAll({&project.thornet.segyFolder, &project.thornet.outputFolder});
    if (project.wendle.use)
        createFolder(project.wendle.workFolder);
}

bool ProjectManager::createFolder(const std::string& path) {
    if (path.empty())
        return false;
    if (Utils::folderExists(path))
        return true;
    if (!Utils::forceFolders(path)) {
        failed_ = true;
        messages_.showError("Unable to create folder:\n\n    " + path);
        return false;
    }
    return true;
}

} // namespace App
