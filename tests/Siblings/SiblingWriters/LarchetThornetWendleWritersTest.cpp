/*
 * Runs "Create Project Files" through ProjectManager for the Larchet, Thornet and Wendle writers,
 * one active sibling at a time. It checks the summary message after a write, and that an existing
 * file is left alone when the overwrite is declined. It also checks that a file that cannot be
 * written gives one error and no created list. Each run uses a new message script and manager, so
 * the messages returned belong to that run only.
 */
#include "App/ProjectManager.h"
#include "ScriptedMessages.h"
#include "SiblingWriterTest.h"
#include "Siblings/SiblingTable.h"
#include "TestFiles.h"
#include "Utils/FileUtils.h"

#include <gtest/gtest.h>

namespace {

using App::SiblingNumber;
using TestSupport::TempFolder;

struct WriterCase {
    SiblingNumber sibling;
    // The summary ends differently per sibling: Larchet's path is followed by a bare blank line,
    // while the other two have a space before it.
    std::string summaryEnd;
};

const WriterCase writerCases[] = {
    {SiblingNumber::Larchet, "\n\n"},
    {SiblingNumber::Thornet, " \n\n"},
    {SiblingNumber::Wendle, " \n\n"},
};

// A project with only `sibling` active, every folder inside `temp`.
App::ProjectParms projectWithOnly(SiblingNumber sibling, const TempFolder& temp) {
    // Quayline, Harrow and Corrie are switched off so they write nothing. The folder records are
    // filled for all three of these siblings, and the use flags below then enable only the one
    // asked for.
    App::ProjectParms project;
    project.details.name = "North Sea 3D";
    project.details.folder = temp / "Survey";
    project.quayline.use = project.harrow.use = project.corrie.use = false;
    project.larchet = {true, temp / "Source", temp / "Acoustic", temp / "Preplot",
                       temp / "Postplot"};
    project.thornet = {true, temp / "SEGY", temp / "Out"};
    project.wendle.workFolder = temp / "Work";
    project.larchet.use = sibling == SiblingNumber::Larchet;
    project.thornet.use = sibling == SiblingNumber::Thornet;
    project.wendle.use = sibling == SiblingNumber::Wendle;
    return project;
}

// Runs "Create Project Files" with the registered writers; returns the messages shown.
std::vector<TestSupport::RecordedMessage> createProjectFiles(App::ProjectParms& project,
                                                             SiblingNumber sibling,
                                                             const std::string& programFolder,
                                                             int answer) {
    TestSupport::ScriptedMessages messages;
    // Every question in this run gets the same answer, for example ok to write or no to decline an
    // overwrite.
    messages.defaultAnswer = answer;
    App::ProjectManager manager(messages, Siblings::siblingTable());
    App::ProgramFolders folders;
    // Only the sibling under test has a program folder.
    folders.set(sibling, programFolder);
    manager.createAllProjectFiles(project, folders);
    return messages.messages;
}

TEST(SiblingWriters, CreateProjectFilesWritesEachFileAndKeepsItWhenDeclined) {
    for (const WriterCase& c : writerCases) {
        SCOPED_TRACE(App::siblingName(c.sibling));
        TempFolder temp;
        App::ProjectParms project = projectWithOnly(c.sibling, temp);
        const std::string programFolder = temp / "Program";
        const std::string path =
            App::projectFilePath(*Siblings::siblingEntry(c.sibling), project, programFolder);

        const auto written =
            createProjectFiles(project, c.sibling, programFolder, App::MessageResult::ok);
        // The last message is the summary, so earlier messages such as an overwrite question do
        // not affect this check.
        EXPECT_EQ(written.back().text, "The following project files have been created:\n\n" +
                                           App::siblingName(c.sibling) + ": \n" + path +
                                           c.summaryEnd);
        EXPECT_TRUE(Utils::fileExists(path));

        // The second run finds this file already there, and its answer of no declines the
        // overwrite.
        TestSupport::writeFile(path, "[MINE]\nA=1\n");
        const auto declined =
            createProjectFiles(project, c.sibling, programFolder, App::MessageResult::no);
        EXPECT_EQ(declined.back().text, "No project files were created.");
        EXPECT_EQ(TestSupport::readFile(path), "[MINE]\nA=1\n");
        // A declined overwrite leaves the contents as they were and makes no ._bak copy.
        EXPECT_FALSE(Utils::fileExists(path + "._bak"));
    }
}

TEST(SiblingWriters, AFileThatCannotBeWrittenIsReportedAndNotListedAsCreated) {
    for (const WriterCase& c : writerCases) {
        SCOPED_TRACE(App::siblingName(c.sibling));
        TempFolder temp;
        App::ProjectParms project = projectWithOnly(c.sibling, temp);
        // The Project folder would have to be created inside a regular file.
        const std::string programFolder = temp / "Program";
        // A regular file stands where the program folder should be, so the path under it cannot be
        // created.
        TestSupport::writeFile(programFolder, "a file, not a folder");
        const std::string path =
            App::projectFilePath(*Siblings::siblingEntry(c.sibling), project, programFolder);

        const auto messages =
            createProjectFiles(project, c.sibling, programFolder, App::MessageResult::ok);

        // Exactly two messages come back: the write error naming the path, then the report that
        // nothing was created.
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[0].kind, App::MessageKind::Error);
        EXPECT_TRUE(messages[0].text.starts_with("Unable to write file:\n\n    " + path + "\n\n"))
            << messages[0].text;
        EXPECT_EQ(messages[1].text, "No project files were created.");
    }
}

} // namespace
