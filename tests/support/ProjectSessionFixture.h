#pragma once

#include "App/SiblingNumber.h"
#include "Controllers/ProjectSession.h"
#include "ScriptedUserInterface.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace TestSupport {

// A session in its own application folder, with a scripted user and siblings installed on
// demand, for the tests of the rooms the session wires together.
class ProjectSessionFixture : public ::testing::Test {
protected:
    TempFolder folder;
    ApplicationFolderOverride app{folder.path()};
    ScriptedUserInterface ui;

    std::string installFolder(App::SiblingNumber sibling) const;
    // Every sibling installed in its own folder, with or without its executable.
    void installSiblings(bool withExecutables);
    std::vector<std::string> messageTexts() const { return ui.script.texts(); }
    // Ticks exactly the siblings named, whatever a new project ticked.
    static void useOnly(Controllers::ProjectSession& session,
                        std::initializer_list<App::SiblingNumber> siblings);
    // A project whose one sibling file, Quayline's, was created and then edited by hand to
    // "[MINE]\nrun=1\n": that file's path. The messages so far are cleared.
    std::string handEditedQuaylineFile(Controllers::ProjectSession& session,
                                       const std::string& name);
};

} // namespace TestSupport
