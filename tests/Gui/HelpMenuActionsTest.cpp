#include "Gui/HelpMenuActions.h"

#include "ScriptedMessages.h"
#include "TestFiles.h"
#include "Utils/FileUtils.h"

#include <gtest/gtest.h>

namespace {

struct CountingObserver : Gui::HelpMenuActions::Observer {
    void about() override { ++abouts; }
    void checkForUpdates() override { ++checks; }
    int abouts = 0;
    int checks = 0;
};

class HelpMenuActionsTest : public ::testing::Test {
protected:
    TestSupport::TempFolder folder;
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
    const std::string packageDocs = Utils::joinPath(
        Utils::joinPath(Utils::joinPath(Utils::directoryOf(folder.path()), "share"), "doc"),
        "tallyport");
    EXPECT_EQ(actions.manualPaths(),
              (std::vector<std::string>{Utils::joinPath(folder / "Manual", "Tallyport_Manual.pdf"),
                                        Utils::joinPath(Utils::joinPath(packageDocs, "Manual"),
                                                        "Tallyport_Manual.pdf")}));
    EXPECT_EQ(actions.releaseNotesPaths(),
              (std::vector<std::string>{folder / "Tallyport_Release.pdf",
                                        Utils::joinPath(packageDocs, "Tallyport_Release.pdf")}));
    actions.choose(1);
    actions.choose(4);
    const std::string remedy = "The documents come with Tallyport: please install it again, or "
                               "open the document from the folder it was installed to.";
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[0].kind, App::MessageKind::Error);
    EXPECT_EQ(messages.texts()[0], "Unable to find file:\n\n" + actions.manualPaths()[0] + "\n\n" +
                                       actions.manualPaths()[1] + "\n\n" + remedy);
    EXPECT_EQ(messages.texts()[1], "Unable to find file:\n\n" + actions.releaseNotesPaths()[0] +
                                       "\n\n" + actions.releaseNotesPaths()[1] + "\n\n" + remedy);
}

TEST_F(HelpMenuActionsTest, TheObserverGetsAboutAndTheUpdateCheckWhenThereIsOne) {
    Gui::HelpMenuActions actions("Tallyport", messages, &observer);
    actions.choose(8);
    actions.choose(7);
    actions.choose(0);
    EXPECT_EQ(observer.abouts, 1);
    EXPECT_EQ(observer.checks, 1);

    Gui::HelpMenuActions alone("Tallyport", messages, nullptr);
    alone.choose(8);
    alone.choose(7);
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
