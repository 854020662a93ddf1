#ifndef TALLYPORT_CONTROLLERS_PROJECTSESSION_H
#define TALLYPORT_CONTROLLERS_PROJECTSESSION_H

// The project being worked on and the rooms that work on it, wired together: the document, its
// master project file, the siblings' files, the hand-over archive and the launches. The window
// and the command line each hold one; it talks to the user only through the UserInterface.

#include "App/ActivityLog.h"
#include "Controllers/MasterProjectFileKeeper.h"
#include "Controllers/ProjectDocument.h"
#include "Controllers/ProjectFiles.h"
#include "Controllers/ProjectTransfer.h"
#include "Controllers/SiblingLauncher.h"

namespace Controllers {

class UserInterface;

class ProjectSession {
public:
    // Start-up: reopens the master project used last, or starts a new one.
    explicit ProjectSession(UserInterface& ui);
    ProjectSession(const ProjectSession&) = delete;
    ProjectSession& operator=(const ProjectSession&) = delete;

    ProjectDocument& document() { return document_; }
    MasterProjectFileKeeper& fileKeeper() { return fileKeeper_; }
    ProjectFiles& files() { return files_; }
    ProjectTransfer& transfer() { return transfer_; }
    SiblingLauncher& launcher() { return launcher_; }
    // Every file written or backed up, every sibling launched and every export and import since
    // the program started.
    App::ActivityLog& activityLog() { return activityLog_; }

private:
    // In the order each needs the ones before it.
    App::ActivityLog activityLog_;
    ProjectDocument document_;
    MasterProjectFileKeeper fileKeeper_;
    ProjectFiles files_;
    ProjectTransfer transfer_;
    SiblingLauncher launcher_;
};

} // namespace Controllers

#endif
