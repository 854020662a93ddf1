/*
 * Checks the Help menu actions: the fixed items with their tags, the places searched for the
 * manual and the release notes, and how choosing a tag reaches the observer. The fixture points
 * the application folder at an empty temporary folder and collects messages through
 * ScriptedMessages, so choosing a document ends in a recorded error message rather than in opening
 * anything.
 */
#include "Gui/HelpMenuActions.h"

#include "ScriptedMessages.h"
#include "TestFiles.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <gtest/gtest.h>

namespace {

// Counts each callback, so a test can see that every tag reached its callback exactly once.
struct CountingObserver : Gui::HelpMenuActions::Observer {
    void about() override { ++abouts; }
    void checkForUpdates() override { ++checks; }
    int abouts = 0;
    int checks = 0;
};

class HelpMenuActionsTest : public ::testing::Test {
protected:
    TestSupport::TempFolder folder;
    // Members are built in declaration order, so the temporary folder already exists when the
    // override takes its path.
    TestSupport::ApplicationFolderOverride app{folder.path()};
    TestSupport::ScriptedMessages messages;
    CountingObserver observer;
};

TEST_F(HelpMenuActionsTest, TheMenuHoldsItsItemsInOrderWithTheirTags) {
    std::vector<std::pair<std::string, int>> items;
    for (const auto& item : Gui::HelpMenuActions::items())
        items.emplace_back(item.caption, item.tag);
    EXPECT_EQ(items, (std::vector<std::pair<std::string, int>>{{"Manual", 1},
                                                               {"Release Notes", 4},
                                                               {"-", 0},
                                                               {"Check For Updates", 7},
                                                               {"About", 8}}));
}

TEST_F(HelpMenuActionsTest, AMissingDocumentSaysWhereItWasLookedForAndWhatToDo) {
    Gui::HelpMenuActions actions("Tallyport", messages, &observer);
    // The installed documents folder is share/doc/tallyport beside the application folder, with
    // the program name in lower case.
    const std::string packageDocs = Utils::joinPath(
        Utils::joinPath(Utils::joinPath(Utils::directoryOf(folder.path()), "share"), "doc"),
        "tallyport");
    // The application folder first, then the folders of the executable that runs (here the
    // test's), where a run with its application folder moved finds the installed documents.
    const std::vector<std::string> manual = actions.manualPaths();
    // Four candidates are listed for each document; the checks below fix the order of the first
    // ones.
    ASSERT_EQ(manual.size(), 4u);
    EXPECT_EQ(manual[0], Utils::joinPath(folder / "Manual", "Tallyport_Manual.pdf"));
    EXPECT_EQ(manual[1],
              Utils::joinPath(Utils::joinPath(packageDocs, "Manual"), "Tallyport_Manual.pdf"));
    EXPECT_EQ(
        manual[2],
        Utils::joinPath(
            Utils::joinPath(Utils::directoryOf(Utils::Platform::runningExecutablePath()), "Manual"),
            "Tallyport_Manual.pdf"));
    const std::vector<std::string> notes = actions.releaseNotesPaths();
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0], folder / "Tallyport_Release.pdf");
    EXPECT_EQ(notes[1], Utils::joinPath(packageDocs, "Tallyport_Release.pdf"));
    // Tags 1 and 4 are Manual and Release Notes. As no candidate exists, each shows one error
    // listing every place searched, each followed by a blank line, and then the remedy.
    actions.choose(1);
    actions.choose(4);
    const std::string remedy = "The documents come with Tallyport: please install it again, or "
                               "open the document from the folder it was installed to.";
    const auto listed = [](const std::vector<std::string>& places) {
        std::string text;
        for (const std::string& place : places)
            text += place + "\n\n";
        return text;
    };
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[0].kind, App::MessageKind::Error);
    EXPECT_EQ(messages.texts()[0], "Unable to find file:\n\n" + listed(manual) + remedy);
    EXPECT_EQ(messages.texts()[1], "Unable to find file:\n\n" + listed(notes) + remedy);
}

TEST_F(HelpMenuActionsTest, TheObserverGetsAboutAndTheUpdateCheckWhenThereIsOne) {
    Gui::HelpMenuActions actions("Tallyport", messages, &observer);
    actions.choose(8);
    actions.choose(7);
    // Tag 0 is the separator's and does nothing, so both counts stay at 1.
    actions.choose(0);
    EXPECT_EQ(observer.abouts, 1);
    EXPECT_EQ(observer.checks, 1);

    // Without an observer, About and Check For Updates do nothing and show no message either.
    Gui::HelpMenuActions alone("Tallyport", messages, nullptr);
    alone.choose(8);
    alone.choose(7);
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
