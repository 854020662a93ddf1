/*
 * Tests where the Meridale project file lands when it is created through ProjectManager with the
 * sibling table. The path is always the Meridale master folder, then a folder named after the safe
 * project name, then the file. A test fixture holds a temporary folder, scripted message answers
 * and a manager wired to both. Only the name and the Meridale master folder may change the path or
 * the file's contents.
 */
#include "App/ProjectManager.h"
#include "ScriptedMessages.h"
#include "SiblingWriterTest.h"
#include "Siblings/Meridale/MeridaleProjectWriter.h"
#include "Siblings/SiblingTable.h"
#include "TestFiles.h"
#include "Utils/FileUtils.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using TestSupport::readFile;

// <folder>/<name>/<name>.mdprj
std::string meridaleFile(const std::string& folder, const std::string& name) {
    // For example, folder M and name Other give M/Other/Other.mdprj.
    return Utils::joinPath(Utils::joinPath(folder, name), name + ".mdprj");
}

App::ProjectParms sampleProject(const std::string& meridaleFolder) {
    App::ProjectParms project;
    project.details.name = "North Sea 3D";
    project.details.type = 4;
    project.details.folder = "/data/NorthSea";
    project.meridale.use = true;
    project.meridale.masterProjectFolder = meridaleFolder;
    return project;
}

class MeridaleProjectFile : public ::testing::Test {
protected:
    // The program folder defaults to a path outside the temp folder; the second test shows it has
    // no effect on where the file goes.
    std::string create(App::ProjectParms& project,
                       const std::string& programFolder = "/opt/QARN/Meridale") {
        return TestSupport::createProjectFile(manager, App::SiblingNumber::Meridale, project,
                                              programFolder);
    }

    TestSupport::TempFolder temp;
    TestSupport::ScriptedMessages messages;
    App::ProjectManager manager{messages, Siblings::siblingTable()};
};

TEST_F(MeridaleProjectFile, FolderAndFileTakeTheSafeProjectName) {
    App::ProjectParms project = sampleProject(temp.path());
    project.details.name = "Line 7/8: \"East\"";
    const std::string path = create(project);

    // The slash, the colon and both quotes each become an underscore, while spaces stay as they
    // are.
    const std::string safe = "Line 7_8_ _East_";
    EXPECT_EQ(path, meridaleFile(temp.path(), safe));
    EXPECT_TRUE(Utils::fileExists(path));
}

TEST_F(MeridaleProjectFile, OnlyTheNameAndTheMeridaleFolderMatter) {
    // The first file written is kept as the reference that every variant below must match byte for
    // byte.
    App::ProjectParms base = sampleProject(temp / "M");
    const std::string basePath = create(base);
    const std::string baseFile = readFile(basePath);

    // Every other master value, and the program folder, changed one at a time.
    const std::vector<std::function<void(App::ProjectParms&)>> changes = {
        [](App::ProjectParms& p) { p.details.type = 17; },
        [](App::ProjectParms& p) { p.details.folder = "/elsewhere"; },
        [](App::ProjectParms& p) { p.meridale.use = false; },
        [](App::ProjectParms& p) {
            p.quayline = {false, "/p2", "/db", "/out", "/rep", "/ac", 5, 7};
        },
        [](App::ProjectParms& p) {
            p.harrow.projectFolder = "/h";
            p.harrow.seq = {1, 4, false, true, "2026-01-01"};
        },
        [](App::ProjectParms& p) {
            p.tillard = {true, "/t", {2, 2, false, false, ""}};
        },
        [](App::ProjectParms& p) { p.corrie = {false, "/s", "/r", "/x", "/a", "/scan.txt"}; },
        [](App::ProjectParms& p) {
            p.larchet = {true, "/s", "/a", "/pre", "/post"};
        },
        [](App::ProjectParms& p) {
            p.thornet = {true, "/segy", "/out"};
        },
        [](App::ProjectParms& p) {
            p.wendle = {true, "/w", "/w/st.txt", 32631};
        },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // Removing the file first means each create writes a new file. No overwrite question is
        // asked, which the empty message list checked at the end depends on.
        std::filesystem::remove(basePath);
        App::ProjectParms project = sampleProject(temp / "M");
        changes[i](project);
        // Each change starts from a fresh sample, so only one value differs from the base at a
        // time. The program folder differs too.
        EXPECT_EQ(create(project, "/somewhere/else"), basePath) << "change " << i;
        EXPECT_EQ(readFile(basePath), baseFile) << "change " << i;
    }

    App::ProjectParms renamed = sampleProject(temp / "M");
    renamed.details.name = "Other";
    EXPECT_EQ(create(renamed), meridaleFile(temp / "M", "Other"));
    App::ProjectParms moved = sampleProject(temp / "N");
    EXPECT_EQ(create(moved), meridaleFile(temp / "N", "North Sea 3D"));
    // No run raised any message, neither a question nor an error.
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
