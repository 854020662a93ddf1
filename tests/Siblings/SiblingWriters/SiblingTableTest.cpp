/*
 * Checks the sibling table itself. Each sibling that writes a project file must have a file test
 * source of its own. Each sibling's foldersToCreate must give the expected folders, in order, for
 * a small sample project.
 */
#include "Siblings/SiblingTable.h"

#include "App/ProjectEditing.h"
#include "TestFiles.h"
#include "Utils/FileUtils.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Every sibling with a project file runs the file tests of SiblingFileTests.h with its own sample
// project and fixture, in its own test folder.
TEST(SiblingTable, EverySiblingWithAFileHasItsFileTests) {
    // Test sources are found beside the fixtures: go up one level from the folder holding the
    // MasterProject fixture, then to Siblings/<name>/<name>FileTest.cpp.
    const std::string tests = Utils::directoryOf(TestSupport::fixturePath("MasterProject"));
    for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
        if (!entry.hasProjectFile())
            continue;
        const std::string name = App::siblingName(entry.number);
        const std::string path = Utils::joinPath(
            Utils::joinPath(Utils::joinPath(Utils::directoryOf(tests), "Siblings"), name),
            name + "FileTest.cpp");
        EXPECT_TRUE(Utils::fileExists(path))
            << name << " writes a file: give it its sample project and fixture in " << path;
    }
}

// The folders "Create Project Files" creates and an export lists for each sibling, in their
// order, for a receiver survey.
TEST(SiblingTable, TheFoldersToCreateInTheirOrder) {
    App::ProjectParms p;
    // A survey folder S and a master project folder M keep the expected paths short.
    App::setProjectDetails(p, "A", 7, "S");
    p.meridale.masterProjectFolder = "M";
    // Five siblings list the pinger folder, each at the position its own list needs; Harrow's
    // other folders lie inside it.
    const std::string pinger = "S/SPS Pinger Positions";
    const std::pair<App::SiblingNumber, std::vector<std::string>> cases[] = {
        {App::SiblingNumber::Quayline,
         {"S/P2", "S/Quayline Database", pinger, "S/Acoustic Data", "S/Reports"}},
        {App::SiblingNumber::Harrow,
         {pinger, pinger + "/Harrow Database", pinger + "/Harrow Output",
          pinger + "/Harrow Reports"}},
        {App::SiblingNumber::Tillard, {pinger}},
        {App::SiblingNumber::Meridale, {"M"}},
        {App::SiblingNumber::Corrie,
         {pinger, "S/SPS Receiver Postplot", "S/SPS Relation", "S/SPS Auxiliary",
          "S/Scan Reports"}},
        {App::SiblingNumber::Larchet,
         {pinger, "S/Acoustic Data", "S/SPS Receiver Preplot", "S/SPS Receiver Postplot"}},
        {App::SiblingNumber::Thornet, {"S/SEGY", "S/FBPicks"}},
        {App::SiblingNumber::Wendle, {"S/Wendle"}},
        {App::SiblingNumber::Gorsey, {}},
    };
    for (const auto& [sibling, expected] : cases) {
        std::vector<std::string> folders = Siblings::siblingEntry(sibling)->foldersToCreate(p);
        // Backslashes become forward slashes so the expected lists also hold on Windows.
        for (std::string& folder : folders)
            std::ranges::replace(folder, '\\', '/');
        EXPECT_EQ(folders, expected) << App::siblingName(sibling);
    }
}

} // namespace
