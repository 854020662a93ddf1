#include "Controllers/OptionsController.h"

#include "App/InputRules.h"
#include "App/MessageService.h"
#include "App/ProgramLocations.h"
#include "App/Settings.h"
#include "Utils/FileUtils.h"

namespace Controllers {

using Utils::done;
using Utils::Outcome;

namespace {

// The program folder of one sibling in a set of options.
auto programFolderOf(App::SiblingNumber sibling) {
    return [sibling](const ProgramOptions& o) { return o.programFolders.of(sibling); };
}

} // namespace

ProgramOptions OptionsController::loadOptions() const {
    App::Settings settings;
    ProgramOptions options;
    options.defaultProjectFolder = settings.readDefaultProjectPath();
    options.programFolders = settings.readProgramFolders();
    options.application.updateCheckFrequency = settings.readUpdateCheckFrequency();
    loaded_ = options;
    return options;
}

Outcome OptionsController::saveOptions(const ProgramOptions& given) {
    ProgramOptions options = given;
    if (const Outcome tidied = tidyFolders(options); !done(tidied))
        return tidied;
    if (const Outcome confirmed = confirmFolders(options, given); !done(confirmed))
        return confirmed;
    if (!App::seedUserFolderBeforeChange(messages_))
        return Outcome::Told;
    // Only what the user changed is written, over the file as it is now: another window or a
    // command may have changed the rest meanwhile.
    App::Settings settings(Ini::Access::Update);
    if (differsFromLoaded(options, &ProgramOptions::defaultProjectFolder))
        settings.writeDefaultProjectPath(options.defaultProjectFolder);
    for (App::SiblingNumber sibling : App::programFolderOrder) {
        if (differsFromLoaded(options, programFolderOf(sibling)))
            settings.writeProgramFolder(sibling, options.programFolders.of(sibling));
    }
    if (differsFromLoaded(
            options, [](const ProgramOptions& o) { return o.application.updateCheckFrequency; }))
        settings.writeUpdateCheckFrequency(options.application.updateCheckFrequency);
    if (!settings.close()) {
        messages_.showError(settings.failureMessage(), App::MessageButtons::ok);
        return Outcome::Told;
    }
    loaded_ = options;
    return Outcome::Done;
}

Outcome OptionsController::tidyFolders(ProgramOptions& options) {
    auto refused = [this](std::string& folder, const std::string& label) {
        const std::string given = folder;
        std::string reason = App::folderRefusal(folder);
        if (reason.empty())
            return false;
        const App::InputRefusal refusal{{}, {}, {}, label, given, std::move(reason)};
        messages_.showWarning(refusal.describe(), App::MessageButtons::ok);
        return true;
    };
    if (refused(options.defaultProjectFolder, "Default Project Folder"))
        return Outcome::Told;
    for (App::SiblingNumber sibling : App::programFolderOrder) {
        std::string folder = options.programFolders.of(sibling);
        if (refused(folder, App::siblingName(sibling)))
            return Outcome::Told;
        options.programFolders.set(sibling, folder);
    }
    return Outcome::Done;
}

Outcome OptionsController::confirmFolders(const ProgramOptions& options,
                                          const ProgramOptions& given) const {
    auto useAnyway = [this](const std::string& text) {
        return messages_.showWarning(text, App::MessageButtons::yesNo) != App::MessageResult::no;
    };
    // Only a folder the user changed is asked about: one left as it was loaded was answered for
    // when it was set, and an OK without a change asks nothing.
    const std::string& projectFolder = options.defaultProjectFolder;
    // An empty default project folder is a choice: new projects then start without one.
    if (differsFromLoaded(given, &ProgramOptions::defaultProjectFolder) && !projectFolder.empty() &&
        !Utils::folderExists(projectFolder) &&
        !useAnyway("Folder \"" + projectFolder + "\" does not exist.\nUse folder anyway?"))
        return Outcome::Cancelled;
    for (App::SiblingNumber sibling : App::programFolderOrder) {
        if (!differsFromLoaded(given, programFolderOf(sibling)))
            continue;
        const std::string& folder = options.programFolders.of(sibling);
        const std::string executable = App::siblingExecutablePath(folder, sibling);
        if (!Utils::fileExists(executable) &&
            !useAnyway(Utils::fileNameOf(executable) + " not found in " + folder +
                       ".\nUse folder anyway?"))
            return Outcome::Cancelled;
    }
    return Outcome::Done;
}

} // namespace Controllers
