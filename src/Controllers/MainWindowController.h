#ifndef TALLYPORT_CONTROLLERS_MAINWINDOWCONTROLLER_H
#define TALLYPORT_CONTROLLERS_MAINWINDOWCONTROLLER_H

// The logic behind the main window: the project session it works on, and what only the window
// offers (the web update checks, About and Options). It never calls the window; it talks to the
// user only through the UserInterface.

#include "Controllers/ProjectSession.h"

#include <string>
#include <vector>

namespace App {
class Settings;
}

namespace Controllers {

class UserInterface;

class MainWindowController {
public:
    // Start-up: reopens the master project used last, or starts a new one.
    explicit MainWindowController(UserInterface& ui);

    ProjectSession& session() { return session_; }

    void showOptions();
    void showProgramAbout(const std::string& caption);
    // The scheduled web update check at start-up, and the check on request.
    void startupUpdateCheck();
    void manualUpdateCheck();
    // Which siblings' programs are installed where the settings say: each one's executable, by
    // sibling number from 1, and whether it is there.
    struct InstalledProgram {
        std::string executable;
        bool installed = false;
    };
    std::vector<InstalledProgram> installedPrograms() const;
    // What the window keeps in the settings between runs beside its placement.
    struct WindowSettings {
        bool hasLayout = false; // the window was closed before, so its layout is stored
        bool slim = false;
        std::vector<std::string> recentProjects;
    };
    WindowSettings readWindowSettings() const;
    // Tells the user when the settings cannot be saved.
    void writeWindowSettings(bool slim, const std::vector<std::string>& recentProjects);
    std::string defaultProjectFolder() const;

private:
    // Saves the settings written, and tells the user when they cannot be saved.
    void closeSettings(App::Settings& settings);

    UserInterface& ui_;
    ProjectSession session_;
};

} // namespace Controllers

#endif
