#include "Siblings/SiblingTable.h"

#include "App/InputRules.h"
#include "App/ProjectEditing.h"
#include "App/ProjectManager.h"
#include "ScriptedMessages.h"
#include "TestFiles.h"
#include "Utils/FileUtils.h"

#include <gtest/gtest.h>

namespace {

using App::SiblingNumber;
using TestSupport::TempFolder;

struct SiblingCase {
    SiblingNumber sibling;
    std::string summaryEnd;
};

const SiblingCase siblingCases[] = {
    {SiblingNumber::Quayline, "\n\n"}, {SiblingNumber::Harrow, "\n\n"},
    {SiblingNumber::Tillard, "\n\n"},  {SiblingNumber::Meridale, "\n\n"},
    {SiblingNumber::Corrie, "\n\n"},   {SiblingNumber::Larchet, "\n\n"},
    {SiblingNumber::Thornet, " \n\n"}, {SiblingNumber::Wendle, " \n\n"},
};

// A project with only `sibling` active, every folder inside `temp`; Meridale's file goes below
// `programFolder` like every other sibling's.
App::ProjectParms projectWithOnly(SiblingNumber sibling, const TempFolder& temp,
                                  const std::string& programFolder) {
    App::ProjectParms project;
    App::setProjectDetails(project, "North Sea 3D", 0, temp / "Survey");
    project.meridale.masterProjectFolder = programFolder;
    project.larchet = {false, temp / "Source", temp / "Acoustic", temp / "Preplot",
                       temp / "Postplot"};
    for (const App::SiblingEntry& entry : Siblings::siblingTable())
        App::setSiblingActive(project, entry.number, entry.number == sibling);
    return project;
}

// Runs "Create Project Files" with the sibling table; returns the messages shown.
std::vector<TestSupport::RecordedMessage> createProjectFiles(const App::ProjectParms& project,
                                                             SiblingNumber sibling,
                                                             const std::string& programFolder,
                                                             int answer) {
    TestSupport::ScriptedMessages messages;
    messages.defaultAnswer = answer;
    App::ProjectManager manager(messages, Siblings::siblingTable());
    App::ProgramFolders folders;
    folders.set(sibling, programFolder);
    manager.createAllProjectFiles(project, folders);
    return messages.messages;
}

TEST(SiblingWriters, CreateProjectFilesWritesEachFileAndKeepsItWhenDeclined) {
    for (const SiblingCase& c : siblingCases) {
        const std::string name = App::siblingName(c.sibling);
        SCOPED_TRACE(name);
        TempFolder temp;
        const std::string programFolder = temp / "Program";
        const App::ProjectParms project = projectWithOnly(c.sibling, temp, programFolder);
        const App::SiblingEntry& entry = *Siblings::siblingEntry(c.sibling);
        const std::string path =
            App::projectFilePath(entry, project, programFolder, !entry.pathAsBuilt);

        const auto written =
            createProjectFiles(project, c.sibling, programFolder, App::MessageResult::ok);
        EXPECT_EQ(written.back().text, "The following project files have been created:\n\n" + name +
                                           ": \n" + path + c.summaryEnd);
        EXPECT_TRUE(Utils::fileExists(path));

        TestSupport::writeFile(path, "[MINE]\nA=1\n");
        const auto declined =
            createProjectFiles(project, c.sibling, programFolder, App::MessageResult::no);
        ASSERT_EQ(declined.size(), 2u);
        EXPECT_EQ(declined[0].kind, App::MessageKind::Warning);
        EXPECT_EQ(declined[0].text, name + " project file already exists:\n\n    " + path +
                                        "\n\nDo you want to overwrite it?");
        EXPECT_EQ(declined[1].text, "No project files were created.");
        EXPECT_EQ(TestSupport::readFile(path), "[MINE]\nA=1\n");
        EXPECT_FALSE(Utils::fileExists(path + "._bak"));
        EXPECT_FALSE(Utils::fileExists(path + ".bak"));
    }
}

// The input rules bound the name so that every file made from it, backups included, is one
// that the file system holds.
TEST(SiblingWriters, TheLongestProjectNameGivesFilesThatSave) {
    for (const SiblingCase& c : siblingCases) {
        SCOPED_TRACE(App::siblingName(c.sibling));
        TempFolder temp;
        const std::string programFolder = temp / "Program";
        App::ProjectParms project = projectWithOnly(c.sibling, temp, programFolder);
        project.details.name = std::string(App::maxProjectNameSize, 'n');
        const App::SiblingEntry& entry = *Siblings::siblingEntry(c.sibling);
        const std::string path = App::projectFilePath(entry, project, programFolder);
        createProjectFiles(project, c.sibling, programFolder, App::MessageResult::yes);
        TestSupport::writeFile(path, "[MINE]\nA=1\n");
        const auto messages =
            createProjectFiles(project, c.sibling, programFolder, App::MessageResult::yes);
        EXPECT_EQ(messages.back().kind, App::MessageKind::Information) << messages.back().text;
        EXPECT_EQ(TestSupport::readFile(path + "._bak"), "[MINE]\nA=1\n");
        EXPECT_EQ(Utils::fileExists(path + ".bak"), entry.keepsOwnBackup);
    }
}

TEST(SiblingWriters, AFileThatCannotBeWrittenIsReportedAndNotListedAsCreated) {
    for (const SiblingCase& c : siblingCases) {
        SCOPED_TRACE(App::siblingName(c.sibling));
        TempFolder temp;
        const std::string programFolder = temp / "Program";
        const App::ProjectParms project = projectWithOnly(c.sibling, temp, programFolder);
        const App::SiblingEntry& entry = *Siblings::siblingEntry(c.sibling);
        const std::string path =
            App::projectFilePath(entry, project, programFolder, !entry.pathAsBuilt);
        // A regular file where the file's folder should be.
        const std::string blocker = Utils::directoryOf(path);
        TestSupport::writeFile(blocker, "a file, not a folder");

        const auto messages =
            createProjectFiles(project, c.sibling, programFolder, App::MessageResult::ok);

        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[0].kind, App::MessageKind::Error);
        EXPECT_TRUE(messages[0].text.starts_with("Unable to write file:\n\n    " + path + "\n\n"))
            << messages[0].text;
        EXPECT_EQ(messages[1].text, "No project files were created.");
        EXPECT_FALSE(Utils::fileExists(path));
        EXPECT_EQ(TestSupport::readFile(blocker), "a file, not a folder");
    }
}

} // namespace
