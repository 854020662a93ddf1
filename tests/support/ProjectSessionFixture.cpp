/*
 * Prepares sibling installations and project files for session tests. installSiblings records a
 * program folder for each sibling in the settings, and can put an empty executable in each.
 * useOnly sets every sibling's active flag. handEditedQuaylineFile chains these steps to produce a
 * project file that was created by the program and then overwritten.
 */
#include "ProjectSessionFixture.h"

#include "App/ProjectManager.h"
#include "App/Settings.h"
#include "Siblings/SiblingTable.h"

#include <algorithm>

namespace TestSupport {

using App::SiblingNumber;

// Each sibling gets "inst-" plus its name below the test folder, so no two siblings share a
// folder.
std::string ProjectSessionFixture::installFolder(SiblingNumber sibling) const {
    return folder / ("inst-" + App::siblingName(sibling));
}

void ProjectSessionFixture::installSiblings(bool withExecutables) {
    App::Settings settings;
    for (SiblingNumber sibling : App::programFolderOrder) {
        settings.writeProgramFolder(sibling, installFolder(sibling));
        if (withExecutables)
            writeFile(App::siblingExecutablePath(installFolder(sibling), sibling), "");
    }
}

void ProjectSessionFixture::useOnly(Controllers::ProjectSession& session,
                                    std::initializer_list<SiblingNumber> siblings) {
    // Walks all siblings, not only the named ones, so a sibling that a new project ticked by
    // default is unticked here.
    for (SiblingNumber sibling : App::programFolderOrder)
        session.document().setSiblingActive(sibling,
                                            std::ranges::find(siblings, sibling) != siblings.end());
}

std::string ProjectSessionFixture::handEditedQuaylineFile(Controllers::ProjectSession& session,
                                                          const std::string& name) {
    installSiblings(true);
    EXPECT_FALSE(session.document().setProjectDetails(name, 0, folder / "survey"));
    useOnly(session, {SiblingNumber::Quayline});
    EXPECT_EQ(session.files().createProjectFiles(), Utils::Outcome::Done);
    // The path is built the same way the program names the file it just created, so the overwrite
    // below hits that file.
    const std::string path = App::projectFilePath(*Siblings::siblingEntry(SiblingNumber::Quayline),
                                                  session.document().projectParms(),
                                                  installFolder(SiblingNumber::Quayline));
    writeFile(path, "[MINE]\nrun=1\n");
    ui.script.messages.clear();
    return path;
}

} // namespace TestSupport
