#include "Controllers/MainWindowController.h"

#include "App/Settings.h"
#include "Controllers/UserInterface.h"
#include "Siblings/SiblingTable.h"
#include "Update/WebUpdateManager.h"
#include "Utils/FileUtils.h"
#include "Utils/ProgramIdentity.h"

// TALLYPORT_BUILD_DAY, written by every build.
#include "BuildDay.h"

#include <memory>

namespace Controllers {

namespace {

// The day this build was made, shown in the About box; the build states it.
constexpr std::int32_t buildDayNumber = TALLYPORT_BUILD_DAY;

} // namespace

MainWindowController::MainWindowController(UserInterface& ui) : ui_(ui), session_(ui) {}

void MainWindowController::showOptions() {
    ui_.showOptions();
}

void MainWindowController::showProgramAbout(const std::string& caption) {
    ui_.showAboutBox(caption, App::AboutInfo{"Tallyport", buildDayNumber});
}

std::vector<MainWindowController::InstalledProgram>
MainWindowController::installedPrograms() const {
    const App::Settings settings;
    std::vector<InstalledProgram> programs;
    for (std::size_t number = 1; number <= App::siblingCount; ++number) {
        std::string executable = settings.programExePath(static_cast<App::SiblingNumber>(number));
        const bool installed = Utils::fileExists(executable);
        programs.push_back({std::move(executable), installed});
    }
    return programs;
}

MainWindowController::WindowSettings MainWindowController::readWindowSettings() const {
    const App::Settings settings;
    return {settings.hasMainWindowSection(), settings.readSlimView(),
            settings.readRecentProjects()};
}

void MainWindowController::writeWindowSettings(bool slim,
                                               const std::vector<std::string>& recentProjects) {
    App::Settings settings(Ini::Access::Update);
    settings.writeSlimView(slim);
    settings.writeRecentProjects(recentProjects);
    closeSettings(settings);
}

std::string MainWindowController::defaultProjectFolder() const {
    return App::Settings().readDefaultProjectPath();
}

void MainWindowController::startupUpdateCheck() {
    std::int32_t frequency = 0;
    Utils::DateTime lastCheck = 0;
    bool stored = false;
    {
        App::Settings settings;
        frequency = settings.readUpdateCheckFrequency();
        lastCheck = settings.readLastUpdateCheck();
        stored = settings.hasLastUpdateCheck();
    }
    // The settings are not held open across the check's dialogs, so that nothing the user
    // saves meanwhile is overwritten by a stale copy.
    const std::unique_ptr<Update::UpdateTransport> transport = ui_.createUpdateTransport();
    Update::WebUpdateManager manager(Utils::productName(), *transport, ui_, ui_);
    const std::optional<Utils::DateTime> ran = manager.checkPeriodically(frequency, lastCheck);
    // The last check moves only when a check ran: were every start to move it, a program started
    // more often than its schedule would never check. A start that checks nothing writes
    // nothing, but the first one stores the schedule.
    if (!ran && stored)
        return;
    App::Settings settings(Ini::Access::Update);
    settings.writeUpdateCheckFrequency(frequency);
    settings.writeLastUpdateCheck(ran.value_or(lastCheck));
    closeSettings(settings);
}
void MainWindowController::manualUpdateCheck() {
    {
        const std::unique_ptr<Update::UpdateTransport> transport = ui_.createUpdateTransport();
        Update::WebUpdateManager manager(Utils::productName(), *transport, ui_, ui_);
        manager.checkNow();
    }
    App::Settings settings(Ini::Access::Update);
    settings.writeLastUpdateCheck(Utils::now());
    closeSettings(settings);
}

void MainWindowController::closeSettings(App::Settings& settings) {
    if (!settings.close())
        ui_.showError(settings.failureMessage());
}
} // namespace Controllers
