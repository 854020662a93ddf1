/*
 * Tests the Harrow project file end to end: which folders a project needs, which keys land in the
 * file under GENERAL, QC, EXTRACT, WINFROG and REPLAY, and what becomes of a file already at the
 * path. The fixture wires a ProjectManager to scripted messages and the sibling table, and
 * sampleProject puts the Harrow project folder at temp/"S". create() writes into programFolder,
 * and path is where the tests then read the file back. Where a file already exists, the scripted
 * default answer is set to yes first so the manager goes on to overwrite it.
 */
#include "Siblings/Harrow/HarrowProjectFile.h"

#include "App/ProjectManager.h"
#include "Ini/IniSettings.h"
#include "ScriptedMessages.h"
#include "SiblingWriterTest.h"
#include "Siblings/SiblingTable.h"
#include "TestFiles.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using TestSupport::readFile;
using TestSupport::writeFile;

// Built from the platform delimiter so every expected path uses the same separator as the paths
// the code under test builds.
const std::string sep(1, Utils::pathDelimiter);

// Harrow alone active, with a numbering whose time flag and start date the writer drops.
App::ProjectParms sampleProject(const TestSupport::TempFolder& temp) {
    App::ProjectParms project;
    project.details.name = "Survey 1";
    project.details.folder = temp / "S";
    // Quayline and Corrie are switched off, so in the createAllProjectFiles tests only the Harrow
    // writer runs.
    project.quayline.use = false;
    project.corrie.use = false;
    project.harrow.projectFolder = temp / "S";
    project.harrow.seq = {2, 4, false, true, "2024-05-01"};
    return project;
}

class HarrowProjectFileTest : public ::testing::Test {
protected:
    // Returns the path the manager reports writing; the existing-file test compares it with path.
    std::string create() {
        return TestSupport::createProjectFile(manager, App::SiblingNumber::Harrow, project,
                                              programFolder);
    }

    // Declared before project and programFolder, which are built from it; members initialise in
    // declaration order, so moving temp below them would make them read an unbuilt folder.
    TestSupport::TempFolder temp;
    TestSupport::ScriptedMessages messages;
    // Built from messages, which must stay declared above it for the same initialisation-order
    // reason.
    App::ProjectManager manager{messages, Siblings::siblingTable()};
    App::ProjectParms project = sampleProject(temp);
    std::string programFolder = temp / "Harrow";
    // The file Survey 1.prj in a Project folder under the program folder; the existing-file test
    // expects create() to return exactly this string.
    std::string path = programFolder + sep + "Project" + sep + "Survey 1.prj";
};

// The project folder comes first, then Harrow Database, Harrow Output and Harrow Reports directly
// below it.
TEST_F(HarrowProjectFileTest, NeedsItsFolderSetCreated) {
    const std::string root = temp / "S";
    const std::vector<std::string> expected{root, root + sep + "Harrow Database",
                                            root + sep + "Harrow Output",
                                            root + sep + "Harrow Reports"};
    EXPECT_EQ(Siblings::siblingEntry(App::SiblingNumber::Harrow)->foldersToCreate(project),
              expected);
}

TEST_F(HarrowProjectFileTest, AnEmptyProjectFolderLeavesTheSuffixesAlone) {
    // With no project folder the derived folders and file names begin with the delimiter itself,
    // e.g. sep + "Harrow Database", and foldersToCreate returns an empty list.
    project.harrow.projectFolder.clear();
    create();
    Ini::IniSettings ini(path);
    EXPECT_EQ(ini.readString("GENERAL", "Projectfolder"), "");
    EXPECT_EQ(ini.readString("GENERAL", "database_dir"), sep + "Harrow Database");
    EXPECT_EQ(ini.readString("QC", "Qccsvfile"), sep + "Harrow Output" + sep + "offsets.csv");
    // No folder is created at the root of the file system.
    EXPECT_EQ(Siblings::siblingEntry(App::SiblingNumber::Harrow)->foldersToCreate(project),
              std::vector<std::string>{});
}

// The lists of an old file are emptied; its own ".bak" copy is Harrow's alone.
TEST_F(HarrowProjectFileTest, OverAnExistingFileEmptiesItsListsAndKeepsTheBakCopy) {
    // Three lists at old lengths: five Nodes plot flags, four output records of which only index 3
    // is given, and two record setups of which only index 2 is given.
    const std::string old = "[QC]\n"
                            "PlotFlagsNodes_Count=5\n"
                            "PlotFlagsNodes_0=1\n"
                            "PlotFlagsNodes_1=1\n"
                            "PlotFlagsNodes_2=0\n"
                            "PlotFlagsNodes_3=1\n"
                            "PlotFlagsNodes_4=1\n"
                            "\n"
                            "[EXTRACT]\n"
                            "num_output_records=4\n"
                            "output_record_3=Depth\n"
                            "\n"
                            "[WINFROG]\n"
                            "num_record_setups=2\n"
                            "record_name_2=Old\n"
                            "record_type_2=P\n";
    writeFile(path, old);
    // Answers yes to every question, so the manager accepts overwriting the existing file.
    messages.defaultAnswer = App::MessageResult::yes;

    EXPECT_EQ(create(), path);
    // The .bak copy holds the old text byte for byte.
    EXPECT_EQ(readFile(path + ".bak"), old);

    Ini::IniSettings ini(path);
    // The plot-flag count is reset to 0 and each of its five numbered entries is deleted.
    EXPECT_EQ(ini.readInteger("QC", "PlotFlagsNodes_Count", -1), 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(ini.keyExists("QC", "PlotFlagsNodes_" + std::to_string(i))) << i;
    // Here only the counts go to 0; the numbered entries of EXTRACT and WINFROG keep their old
    // values.
    EXPECT_EQ(ini.readInteger("EXTRACT", "num_output_records", -1), 0);
    EXPECT_EQ(ini.readString("EXTRACT", "output_record_3"), "Depth");
    EXPECT_EQ(ini.readInteger("WINFROG", "num_record_setups", -1), 0);
    EXPECT_EQ(ini.readString("WINFROG", "record_name_2"), "Old");
    EXPECT_EQ(ini.readString("WINFROG", "record_type_2"), "P");
}

// Writes one HarrowProject through writeHarrowProject alone, without the manager, to show how each
// list is numbered.
TEST_F(HarrowProjectFileTest, WritesListsAndRecordsOfAFilledProject) {
    Siblings::Harrow::HarrowProject harrow;
    // Three Feather flags give PlotFlagsFeather_Count=3, with each entry written as "1" or "0".
    harrow.plotFlags[Siblings::Shared::QCType::Feather] = {true, false, true};
    // Output records are written by display name, so LineName becomes "Line Name".
    harrow.extract.outputRecords = {Siblings::Shared::OutputRecord::LineName,
                                    Siblings::Shared::OutputRecord::ErrorEllipses};
    // Record setups are numbered from 1: Ship is record_name_1 and Gun's type 'S' is
    // record_type_2, while no record_name_0 is written.
    harrow.winFrog.recordSetups = {{"Ship", 'V'}, {"Gun", 'S'}};
    // Graphics files are numbered from 0, so coast.shp is ReplayGraphicsAttributes_0_Filename.
    harrow.replay.graphicsFiles = {{"coast.shp", true, 255}};
    ASSERT_TRUE(TestSupport::writeKeysOver(path, [&](Ini::IniSettings& ini) {
                    Siblings::Harrow::writeHarrowProject(ini, harrow);
                }).ok());

    Ini::IniSettings ini(path);
    EXPECT_EQ(ini.readInteger("QC", "PlotFlagsFeather_Count", -1), 3);
    EXPECT_EQ(ini.readString("QC", "PlotFlagsFeather_1"), "0");
    EXPECT_EQ(ini.readString("QC", "PlotFlagsFeather_2"), "1");
    EXPECT_EQ(ini.readInteger("EXTRACT", "num_output_records", -1), 2);
    EXPECT_EQ(ini.readString("EXTRACT", "output_record_0"), "Line Name");
    EXPECT_EQ(ini.readString("EXTRACT", "output_record_1"), "Error Ellipses");
    EXPECT_EQ(ini.readInteger("WINFROG", "num_record_setups", -1), 2);
    EXPECT_FALSE(ini.keyExists("WINFROG", "record_name_0"));
    EXPECT_EQ(ini.readString("WINFROG", "record_name_1"), "Ship");
    EXPECT_EQ(ini.readString("WINFROG", "record_type_2"), "S");
    EXPECT_EQ(ini.readInteger("REPLAY", "Replaynumgraphicsfiles", -1), 1);
    EXPECT_EQ(ini.readString("REPLAY", "ReplayGraphicsAttributes_0_Filename"), "coast.shp");
}

// With a program folder set for Harrow, the whole command returns Done and leaves the three Harrow
// folders under temp/"S".
TEST(HarrowCreateProjectFiles, CreatesTheHarrowFolders) {
    TestSupport::TempFolder temp;
    TestSupport::ScriptedMessages messages;
    App::ProjectManager manager(messages, Siblings::siblingTable());
    App::ProjectParms project = sampleProject(temp);
    App::ProgramFolders folders;
    folders.set(App::SiblingNumber::Harrow, temp / "Harrow");

    EXPECT_EQ(manager.createAllProjectFiles(project, folders), Utils::Outcome::Done);

    for (const char* name : {"Harrow Database", "Harrow Output", "Harrow Reports"})
        EXPECT_TRUE(Utils::folderExists((temp / "S") + sep + name)) << name;
}

TEST(HarrowCreateProjectFiles, AFailedBakCopyEndsTheCommandBeforeTheFileIsWritten) {
    TestSupport::TempFolder temp;
    TestSupport::ScriptedMessages messages;
    messages.defaultAnswer = App::MessageResult::yes;
    App::ProjectManager manager(messages, Siblings::siblingTable());
    App::ProjectParms project = sampleProject(temp);
    App::ProgramFolders folders;
    folders.set(App::SiblingNumber::Harrow, temp / "Harrow");
    const std::string path = (temp / "Harrow") + sep + "Project" + sep + "Survey 1.prj";
    const std::string old = "[GENERAL]\nProjectfolder=old\n";
    writeFile(path, old);
    // A folder in the way of the ".bak" copy.
    std::filesystem::create_directories(Utils::Platform::toPath(path + ".bak"));

    // A folder already at the .bak path makes the copy fail, and the command ends with Told
    // instead of Done.
    EXPECT_EQ(manager.createAllProjectFiles(project, folders), Utils::Outcome::Told);

    // The old file is untouched and the project folder was never created, so nothing after the
    // failed copy ran.
    EXPECT_EQ(readFile(path), old);
    EXPECT_FALSE(Utils::folderExists(temp / "S"));
    // Exactly two messages are shown, and the second is an error.
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].kind, App::MessageKind::Error);
}

} // namespace
