/*
 * Moves the program options between the settings and the Options form. loadOptions reads the
 * default project folder, the program folders and the update check frequency. saveOptions writes
 * the same three, but only after confirmFolders has let the user accept every missing folder.
 */
#include "Gui/SettingsFormController.h"

#include "App/MessageService.h"
#include "App/Settings.h"
#include "Utils/FileUtils.h"

namespace Gui {

ProgramOptions SettingsFormController::loadOptions() const {
    App::Settings settings;
    ProgramOptions options;
    options.defaultProjectFolder = settings.readDefaultProjectPath();
    options.programFolders = settings.readProgramFolders();
    options.application.updateCheckFrequency = settings.readUpdateCheckFrequency();
    return options;
}

bool SettingsFormController::saveOptions(const ProgramOptions& options) {
    if (!confirmFolders(options))
        return false;
    App::Settings settings;
    settings.writeDefaultProjectPath(options.defaultProjectFolder);
    settings.writeProgramFolders(options.programFolders);
    settings.writeUpdateCheckFrequency(options.application.updateCheckFrequency);
    return true;
}

bool SettingsFormController::confirmFolders(const ProgramOptions& options) {
    auto useAnyway = [this](const std::string& text) {
        // Only an explicit No rejects the folder; any other answer to the warning counts as using
        // it.
        return messages_.showWarning(text, App::MessageButtons::yesNo) != App::MessageResult::no;
    };
    const std::string& projectFolder = options.defaultProjectFolder;
    if (!Utils::folderExists(projectFolder) &&
        !useAnyway("Folder \"" + projectFolder + "\" does not exist.\nUse folder anyway?"))
        return false;
    // Each sibling's folder is checked in programFolderOrder. The first one declined stops the
    // save, so nothing is written and later folders are not asked about.
    for (App::SiblingNumber sibling : App::programFolderOrder) {
        const std::string& folder = options.programFolders.of(sibling);
        const std::string executable = App::siblingExecutablePath(folder, sibling);
        if (!Utils::fileExists(executable) &&
            !useAnyway(Utils::fileNameOf(executable) + " not found in " + folder +
                       ".\nUse directory anyway?"))
            return false;
    }
    return true;
}

} // namespace Gui
