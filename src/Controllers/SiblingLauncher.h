#ifndef TALLYPORT_CONTROLLERS_SIBLINGLAUNCHER_H
#define TALLYPORT_CONTROLLERS_SIBLINGLAUNCHER_H

// Starts the sibling programs on the project being edited, and opens their documents and the
// project's folders.

#include "App/ProjectManager.h"
#include "App/ProjectParms.h"
#include "App/SiblingNumber.h"
#include "Utils/Outcome.h"

#include <string>

namespace App {
class ActivityLog;
}

namespace Controllers {

class MasterProjectFileKeeper;
class ProjectDocument;
class ProjectFiles;
class UserInterface;

class SiblingLauncher {
public:
    SiblingLauncher(UserInterface& ui, ProjectDocument& document, MasterProjectFileKeeper& keeper,
                    ProjectFiles& files, App::ActivityLog& activityLog);

    // Starts the sibling on the saved project, in the sibling's own folder. Its file, when
    // missing or out of date, is offered to be written first (Yes writes it with its backup, No
    // starts the sibling as it is, Cancel starts nothing).
    Utils::Outcome launchSibling(App::SiblingNumber sibling);
    void openUserManual(App::SiblingNumber sibling);
    void openReleaseNotes(App::SiblingNumber sibling);
    void openInstallationFolder(App::SiblingNumber sibling);
    void openProjectFolder();

private:
    const App::ProjectParms& project() const;
    // Cancelled when the user cancels the launch, Told when the file could not be written.
    Utils::Outcome offerProjectFileUpdate(App::SiblingNumber sibling);
    // The launch question for a file someone else changed since this program wrote it: take its
    // values (then saved), overwrite it, or start the sibling with it as it is, the default.
    // Answers as the question about a file out of date: yes to write the file, no to start the
    // sibling as it is, cancel to stop.
    int askAboutSiblingEdits(const App::PlannedFile& file);
    std::string programFolderOf(App::SiblingNumber sibling) const;
    void openDocumentOrWarn(const std::string& path);
    void openFolderOrWarn(const std::string& folder);

    UserInterface& ui_;
    ProjectDocument& document_;
    MasterProjectFileKeeper& keeper_;
    ProjectFiles& files_;
    App::ActivityLog& activityLog_;
};

} // namespace Controllers

#endif
