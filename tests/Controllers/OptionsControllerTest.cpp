/*
 * Tests that the options controller loads stored options with their defaults and that saving asks
 * before keeping a missing or relative folder. The fixture points the application folder at a
 * temporary folder, so the saved Tallyport.ini lands there. Scripted messages hand out the queued
 * answers, or a default answer, and record each message's text, kind and buttons. Each test builds
 * options with sibling programs installed or left out, saves them with saveOptions and reads them
 * back through loadOptions to see what was kept.
 */
#include "Controllers/OptionsController.h"

#include "App/Settings.h"
#include "ScriptedMessages.h"
#include "TestFiles.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <gtest/gtest.h>

namespace {

using App::SiblingNumber;
namespace Result = App::MessageResult;

// Members are built in declaration order. The temporary folder must exist before the override
// takes its path, and the messages must exist before the controller that is given them.
class OptionsControllerTest : public ::testing::Test {
protected:
    TestSupport::TempFolder folder;
    TestSupport::ApplicationFolderOverride app{folder.path()};
    TestSupport::ScriptedMessages messages;
    Controllers::OptionsController controller{messages};

    // Every program installed in its own folder below the test folder, except those named.
    Controllers::ProgramOptions installed(std::initializer_list<SiblingNumber> missing = {}) {
        Controllers::ProgramOptions options;
        options.defaultProjectFolder = folder / "Projects";
        Utils::forceFolders(options.defaultProjectFolder);
        // Every program gets a folder path even when it is missing, so the saved options always
        // name all folders. Only the programs not listed get their folder and an empty executable,
        // and that file is enough to count as installed.
        for (SiblingNumber sibling : App::programFolderOrder) {
            const std::string programFolder = folder / App::siblingName(sibling);
            options.programFolders.set(sibling, programFolder);
            if (std::find(missing.begin(), missing.end(), sibling) == missing.end()) {
                Utils::forceFolders(programFolder);
                TestSupport::writeFile(App::siblingExecutablePath(programFolder, sibling), "");
            }
        }
        // One differs from the stored default of 3, so a round trip through save and load shows
        // that the value was really written.
        options.application.updateCheckFrequency = 1;
        return options;
    }

    // For Harrow this gives "Harrow" plus the executable extension, then " not found in ", the
    // folder's Harrow subfolder and ".\nUse folder anyway?".
    std::string missingText(SiblingNumber sibling) const {
        const std::string programFolder = folder / App::siblingName(sibling);
        return App::siblingName(sibling) + std::string(Utils::executableExtension) +
               " not found in " + programFolder + ".\nUse folder anyway?";
    }
};

TEST_F(OptionsControllerTest, LoadReadsTheStoredOptionsAndTheirDefaults) {
    // Nothing has been saved yet, so every value comes from the defaults.
    const Controllers::ProgramOptions loaded = controller.loadOptions();
    EXPECT_EQ(loaded.defaultProjectFolder, "");
    EXPECT_EQ(loaded.application.updateCheckFrequency, 3);
    EXPECT_EQ(loaded.programFolders.of(SiblingNumber::Gorsey),
              Utils::joinPath(Utils::Platform::defaultInstallationRoot(), "Gorsey"));
}

TEST_F(OptionsControllerTest, EverythingInPlaceSavesWithoutAQuestion) {
    const Controllers::ProgramOptions options = installed();
    EXPECT_EQ(controller.saveOptions(options), Utils::Outcome::Done);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(controller.loadOptions(), options);
}

TEST_F(OptionsControllerTest, MissingProgramsAreAskedInProgramOrderAndNoSavesNothing) {
    // Three programs are missing, but the answer no to the second question ends the save. Harrow
    // and then Corrie are asked, and Gorsey, which comes later in program order, never is.
    const Controllers::ProgramOptions options =
        installed({SiblingNumber::Gorsey, SiblingNumber::Harrow, SiblingNumber::Corrie});
    messages.answers = {Result::yes, Result::no};
    EXPECT_NE(controller.saveOptions(options), Utils::Outcome::Done);
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{missingText(SiblingNumber::Harrow),
                                                          missingText(SiblingNumber::Corrie)}));
    for (const auto& message : messages.messages) {
        EXPECT_EQ(message.kind, App::MessageKind::Warning);
        EXPECT_EQ(message.buttons, App::MessageButtons::yesNo);
    }
    // The ini file may not exist yet; either way it must hold no Harrow entry.
    EXPECT_FALSE(Utils::fileExists(folder / "Tallyport.ini") &&
                 TestSupport::readFile(folder / "Tallyport.ini").find("Harrow=") !=
                     std::string::npos);

    messages.messages.clear();
    // With three yes answers all three missing programs are asked about, Gorsey last, and the save
    // then completes.
    messages.answers = {Result::yes, Result::yes, Result::yes};
    EXPECT_EQ(controller.saveOptions(options), Utils::Outcome::Done);
    EXPECT_EQ(messages.texts().size(), 3u);
    EXPECT_EQ(messages.texts().back(), missingText(SiblingNumber::Gorsey));
    EXPECT_EQ(controller.loadOptions(), options);
}

// Folders the user left as they were loaded were answered for when they were set: OK asks only
// about a folder changed since.
TEST_F(OptionsControllerTest, OnlyFoldersTheUserChangedAreAsked) {
    Controllers::ProgramOptions stored =
        installed({SiblingNumber::Tillard, SiblingNumber::Meridale, SiblingNumber::Gorsey});
    stored.defaultProjectFolder = folder / "Nowhere";
    messages.defaultAnswer = Result::yes;
    ASSERT_EQ(controller.saveOptions(stored), Utils::Outcome::Done);

    // A new controller knows only what it loads from disk, so the unchanged folders count as
    // already answered.
    Controllers::OptionsController reopened{messages};
    Controllers::ProgramOptions options = reopened.loadOptions();
    messages.messages.clear();
    EXPECT_EQ(reopened.saveOptions(options), Utils::Outcome::Done);
    EXPECT_TRUE(messages.messages.empty());

    // Only Wendle's folder changed; the frequency change alone would not raise a question.
    // Answering no yields Cancelled rather than only "not done".
    options.programFolders.set(SiblingNumber::Wendle, folder / "Elsewhere");
    options.application.updateCheckFrequency = 4;
    messages.answers = {Result::no};
    EXPECT_EQ(reopened.saveOptions(options), Utils::Outcome::Cancelled);
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"Wendle" + std::string(Utils::executableExtension) +
                                       " not found in " + (folder / "Elsewhere") +
                                       ".\nUse folder anyway?"});
}

TEST_F(OptionsControllerTest, AMissingDefaultProjectFolderIsAskedFirst) {
    Controllers::ProgramOptions options = installed();
    options.defaultProjectFolder = folder / "Nowhere";
    messages.answers = {Result::no};
    // The single no ends the save after the folder question, so no program question follows.
    EXPECT_NE(controller.saveOptions(options), Utils::Outcome::Done);
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{"Folder \"" + (folder / "Nowhere") +
                                        "\" does not exist.\nUse folder anyway?"}));
}

TEST_F(OptionsControllerTest, FoldersGoThroughTheFolderRule) {
    // An empty default project folder is a choice, not a folder to ask about.
    Controllers::ProgramOptions options = installed();
    options.defaultProjectFolder.clear();
    EXPECT_EQ(controller.saveOptions(options), Utils::Outcome::Done);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(controller.loadOptions().defaultProjectFolder, "");

    // Folders are stored tidied; a relative one is refused with its reason and nothing is saved.
    options.defaultProjectFolder = "  " + (folder / "Projects") + Utils::pathDelimiter;
    EXPECT_EQ(controller.saveOptions(options), Utils::Outcome::Done);
    EXPECT_EQ(controller.loadOptions().defaultProjectFolder, folder / "Projects");
    options.programFolders.set(SiblingNumber::Wendle, "relinst");
    EXPECT_NE(controller.saveOptions(options), Utils::Outcome::Done);
    // The refusal arrives through the same messages object and is its only message, since the
    // earlier saves asked nothing.
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"\"Wendle\" must be an absolute path:\n\n    relinst"});
    // The refused save kept Wendle's folder from the earlier successful save.
    EXPECT_EQ(controller.loadOptions().programFolders.of(SiblingNumber::Wendle), folder / "Wendle");
}

} // namespace
