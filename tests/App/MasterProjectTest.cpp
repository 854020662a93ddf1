/*
 * Tests how master project files are written, read back and refused, and the editing rules that
 * derive one block's fields from another's. The fixture points the application folder at a
 * temporary folder, so writeMasterProject saves under its Project subfolder. Round trips compare
 * whole ProjectParms records or exact bytes against stored fixtures. The editing tests drive
 * setProjectDetails, setSiblingActive and setProjectBlock and check which fields follow which. The
 * last test covers project type names and sibling names.
 */
#include "App/MasterProjectFields.h"
#include "App/MasterProjectFile.h"
#include "App/ProjectEditing.h"
#include "App/ProjectManager.h"
#include "App/ProjectType.h"
#include "App/SiblingNumber.h"
#include "Ini/IniSettings.h"
#include "Siblings/SiblingTable.h"
#include "TestFiles.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace App;
using TestSupport::readFile;
using TestSupport::TempFolder;
using TestSupport::writeFile;
using Utils::joinPath;

// Members are built in declaration order, so the folder exists before the override points at it,
// and the override ends before the folder is removed.
class MasterProjectTest : public ::testing::Test {
protected:
    TempFolder folder;
    TestSupport::ApplicationFolderOverride app{folder.path()};
};

// A default record is named "default", and its file must match the stored fixture byte for byte.
TEST_F(MasterProjectTest, NewProjectIsSavedAsDefaultPrj) {
    const Utils::FileResult result = writeMasterProject(ProjectParms{});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.path, joinPath(joinPath(folder.path(), "Project"), "default.prj"));
    EXPECT_EQ(readFile(result.path), TestSupport::masterProjectFixture("default"));
}

// Each of '/', ':', '*' and '?' becomes '_', so "A/B:C*?" gives "A_B_C__"; the reserved name "con"
// is wrapped in underscores instead.
TEST_F(MasterProjectTest, UnsafeNamesMakeSafeFileNames) {
    ProjectParms project;
    project.details.name = "A/B:C*?";
    EXPECT_EQ(Utils::fileNameOf(writeMasterProject(project).path), "A_B_C__.prj");
    EXPECT_EQ(Utils::fileNameOf(masterProjectFilePath("con")), "_con_.prj");
}

// Values that differ from the defaults in several blocks must survive the write and read, compared
// over the whole record.
TEST_F(MasterProjectTest, WriteAndReadBackEveryField) {
    ProjectParms written;
    setProjectDetails(written, "Round Trip", 7, folder / "survey");
    written.tillard.seq = {5, 4, false, false, ""};
    written.wendle.crsCode = 23031;
    written.meridale.masterProjectFolder = folder / "meridale";
    const Utils::FileResult saved = writeMasterProject(written);
    ASSERT_TRUE(saved.ok());

    ProjectParms read;
    std::optional<std::string> bytes;
    ASSERT_TRUE(readMasterProject(saved.path, read, bytes).ok());
    EXPECT_EQ(read, written);
}

// Every key of the fixture holds a value of its own that no file without it reads, so a key read
// into another field's member, or not read at all, shows; flags can only differ from their
// defaults.
TEST_F(MasterProjectTest, EveryKeyReadsIntoItsOwnMemberAndIsWrittenBackAsItWas) {
    const std::string fixture = folder / "every_field.prj";
    writeFile(fixture, TestSupport::masterProjectFixture("every_field"));
    ProjectParms p;
    std::optional<std::string> bytes;
    ASSERT_TRUE(readMasterProject(fixture, p, bytes).ok());
    // A file holding only a [PROJECT] header reads as the defaults that each field of the fixture
    // is compared against.
    const std::string sparse = folder / "sparse.prj";
    writeFile(sparse, "[PROJECT]\n");
    ProjectParms defaults;
    ASSERT_TRUE(readMasterProject(sparse, defaults, bytes).ok());

    // The fixture is read directly through the INI layer, so each member is compared with the raw
    // text of its key; "<missing>" makes an absent key fail the comparison.
    const Ini::IniSettings file(fixture);
    for (const MasterProjectField& field : masterProjectFields()) {
        const std::string written = file.readString(field.section, field.key, "<missing>");
        // Each member is put in the form the file stores: text as it is, a flag as "1" or "0", a
        // number in decimal.
        const std::string read = field.isText()   ? field.text(p)
                                 : field.isFlag() ? std::string(field.flag(p) ? "1" : "0")
                                                  : std::to_string(field.number(p));
        EXPECT_EQ(read, written) << field.section << "." << field.key;
        EXPECT_FALSE(field.same(p, defaults)) << field.section << "." << field.key;
    }

    // Writing the record back must reproduce the fixture exactly, so key order and formatting
    // count as well as values.
    const Utils::FileResult saved = writeMasterProject(p);
    ASSERT_TRUE(saved.ok()) << saved.error;
    EXPECT_EQ(readFile(saved.path), TestSupport::masterProjectFixture("every_field"));
}

TEST_F(MasterProjectTest, ReadingAFileWithOnlyAProjectSection) {
    const std::string path = folder / "only.prj";
    writeFile(path, "[PROJECT]\nName=Only\nType=3\nFolder=X\n");
    // Nothing of the record read into survives: what the file lacks is a new record's.
    ProjectParms project;
    // These sequence values are set before reading only to show that the read replaces the record
    // instead of merging into it.
    project.harrow.seq.seqFromTime = true;
    project.harrow.seq.startDate = "2026-01-01";
    std::optional<std::string> bytes;
    ASSERT_TRUE(readMasterProject(path, project, bytes).ok());
    // The bytes are returned because the file exists, even though it lacks most sections.
    EXPECT_TRUE(bytes.has_value());

    EXPECT_EQ(project.details, (ProjectDetails{"Only", 3, "X"}));
    // Every block reads as its Use field's default says: used, but Larchet's.
    for (const MasterProjectField& field : masterProjectFields()) {
        if (field.kind == FieldKind::Use) {
            // A Use flag reads as true exactly when its readDefault is 1.
            EXPECT_EQ(field.flag(project), field.readDefault == 1) << field.section;
        }
    }
    EXPECT_FALSE(project.larchet.use);
    EXPECT_EQ(project.quayline.spsLineNumStart, 1);
    EXPECT_EQ(project.quayline.spsLineNumLength, 10);
    // The sequence values set before the read are gone; Harrow gets the same sequence as Tillard,
    // whose section the file also lacks.
    EXPECT_EQ(project.harrow.seq, (SeqParms{1, 1, true, false, ""}));
    EXPECT_EQ(project.tillard.seq, (SeqParms{1, 1, true, false, ""}));
    EXPECT_EQ(project.wendle.crsCode, 0);
}

TEST_F(MasterProjectTest, LarchetFoldersAreReadOnlyWhenLarchetIsUsed) {
    const std::string path = folder / "larchet.prj";
    // With Use=0 the Larchet folders are not read, so even the key present in the file is dropped
    // and the earlier values are cleared.
    writeFile(path, "[PROJECT]\nName=L\n[LARCHET]\nUse=0\nSourcePingerSPSFolder=from file\n");
    ProjectParms project;
    project.larchet.sourcePingerSpsFolder = "previous";
    project.larchet.acousticDataFileFolder = "previous acoustic";
    std::optional<std::string> bytes;
    ASSERT_TRUE(readMasterProject(path, project, bytes).ok());
    EXPECT_EQ(project.larchet.sourcePingerSpsFolder, "");
    EXPECT_EQ(project.larchet.acousticDataFileFolder, "");

    writeFile(path, "[PROJECT]\nName=L\n[LARCHET]\nUse=1\nSourcePingerSPSFolder=from file\n");
    // With Use=1 the present key is read, and the absent acoustic key reads as empty.
    ASSERT_TRUE(readMasterProject(path, project, bytes).ok());
    EXPECT_EQ(project.larchet.sourcePingerSpsFolder, "from file");
    EXPECT_EQ(project.larchet.acousticDataFileFolder, "");
}

TEST_F(MasterProjectTest, AMissingOrEmptyFileIsANewProjectOfItsNameAndNothingIsCreated) {
    writeFile(folder / "empty.prj", "\n\n");
    // One path lies in a folder that does not exist; the other is a file with only blank lines.
    // Both read as a fresh project.
    for (const auto& [path, exists] : std::vector<std::pair<std::string, bool>>{
             {joinPath(folder / "gone", "x.prj"), false}, {folder / "empty.prj", true}}) {
        ProjectParms project;
        project.details.name = "before";
        std::optional<std::string> found;
        ASSERT_TRUE(readMasterProject(path, project, found).ok()) << path;
        EXPECT_EQ(found.has_value(), exists) << path;
        // The name comes from the file name without its extension: "x" and "empty".
        EXPECT_EQ(project.details.name, Utils::fileNameWithoutExtension(path));
        EXPECT_TRUE(project.tillard.use);
    }
    // Reading never creates the missing folder and never rewrites the blank file.
    EXPECT_FALSE(Utils::folderExists(folder / "gone"));
    EXPECT_EQ(readFile(folder / "empty.prj"), "\n\n");
}

TEST_F(MasterProjectTest, WhatIsNotAMasterProjectIsRefusedAndLeftAlone) {
    // The head of this file is valid, so only its size can cause the refusal.
    const std::string tooLarge = "[PROJECT]\nName=Big\n" + std::string(1100 * 1024, ';');
    // The cases are plain text, project files with other keys (NAME, DIR, CRS_Code), and bytes
    // with a NUL. The explicit length of 20 keeps the bytes after the NUL, which a constructor
    // taking a C string would cut off.
    const std::pair<const char*, std::string> cases[] = {
        {"notes.txt", "three\nlines of\nplain text\n"},
        {"corrie.prj", "[PROJECT]\nNAME=Line A\nStartDate=\nDIR=\n\n[FILES]\nA=1\n"},
        {"wendle.prj", "[PROJECT]\nCRS_Code=4326\nWorkFolder=C:\\W\n"},
        {"binary.prj", std::string("[PROJECT]\nName=x\n\0\x01\x02", 20)},
        {"big.prj", tooLarge}};
    for (const auto& [name, bytes] : cases) {
        writeFile(folder / name, bytes);
        ProjectParms project;
        project.details.name = "kept";
        std::optional<std::string> read;
        const Utils::FileResult result = readMasterProject(folder / name, project, read);
        EXPECT_FALSE(result.ok()) << name;
        // A position of 0 means the error text begins with this message, so more detail may follow
        // it.
        EXPECT_EQ(result.error.find("The file is not a master project file."), 0u) << name;
        // A refused file leaves both the record and the file on disk exactly as they were.
        EXPECT_EQ(project.details.name, "kept") << name;
        EXPECT_EQ(readFile(folder / name), bytes) << name;
    }
    // A master project may carry keys of its own, and needs no more than its [PROJECT] keys.
    for (const std::string& text :
         {std::string("[PROJECT]\nName=A\nComment=mine\n[QUAYLINE]\n"),
          std::string("[PROJECT]\nName=A\nType=3\nOwn=1\n"), std::string("[project]\nname=A\n")}) {
        // The lowercase "[project]" and "name" cases show that section and key names are matched
        // without regard to case.
        writeFile(folder / "ok.prj", text);
        ProjectParms project;
        std::optional<std::string> bytes;
        EXPECT_TRUE(readMasterProject(folder / "ok.prj", project, bytes).ok()) << text;
        EXPECT_EQ(project.details.name, "A") << text;
    }
}

TEST_F(MasterProjectTest, KnownKeysAreReplacedInPlaceAndUnknownKeysKept) {
    const std::string path = masterProjectFilePath("default");
    // The file already at the default path has an unknown key before Name and an unknown section
    // after it.
    writeFile(path, "[PROJECT]\nExtra=keep me\nName=old\n[MINE]\nA=1\n");
    ASSERT_TRUE(writeMasterProject(ProjectParms{}).ok());
    const std::string text = readFile(path);
    // A position of 0 shows that Extra stays ahead of Name, so Name is rewritten where it stood
    // rather than moved.
    EXPECT_EQ(text.find(TestSupport::nativeLines("[PROJECT]\nExtra=keep me\nName=default\n")), 0u);
    EXPECT_NE(text.find(TestSupport::nativeLines("[MINE]\nA=1\n")), std::string::npos);
}

TEST(MasterProjectFailure, AFolderThatCannotBeCreatedFailsVisibly) {
    TempFolder folder;
    writeFile(folder / "blocker", "not a folder");
    // The program folder and the per-user folder both run through a regular file, so no
    // Project folder can exist.
    TestSupport::ApplicationFolderOverride app(folder / "blocker", folder / "blocker");
    const Utils::FileResult result = writeMasterProject(ProjectParms{});
    // The failure carries a message, and the file blocking the path is neither replaced nor
    // changed.
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(readFile(folder / "blocker"), "not a folder");
}

// --- Editing rules ---------------------------------------------------------------------------

// Ticking a block read unticked fills each field it left empty as a new project of the same
// folder and type holds it, keeps a value the user gave, and moves no field of another block,
// not even one that follows the block's fields; the document's second pass over the tidied edit
// gives the same project.
TEST_F(MasterProjectTest, TickingABlockReadUntickedFillsOnlyItsEmptyFields) {
    // Each block that has fields read-only when used is listed once; only these blocks have fields
    // that an unticked read empties.
    std::vector<int> blocks;
    for (const MasterProjectField& field : masterProjectFields()) {
        if (field.readOnlyWhenUsed && std::ranges::find(blocks, field.block) == blocks.end())
            blocks.push_back(field.block);
    }
    ASSERT_FALSE(blocks.empty());
    for (const int block : blocks) {
        // The block number is cast straight to a SiblingNumber, so the test relies on the two
        // numberings coinciding.
        const auto sibling = static_cast<SiblingNumber>(block);
        for (const ProjectType type : {ProjectType{0}, ProjectType{7}}) {
            SCOPED_TRACE(std::string(blockSection(block)) + " type " + std::to_string(type));
            ProjectParms derived;
            // The derived record is the reference: what setProjectDetails proposes for this folder
            // and type, with the block ticked.
            setProjectDetails(derived, "Ticked", type, folder / "survey");
            ProjectParms written = derived;
            // Saving with the block unticked makes the read leave its read-only-when-used fields
            // empty, as checked below.
            setSiblingActive(written, sibling, false);
            const Utils::FileResult saved = writeMasterProject(written);
            ASSERT_TRUE(saved.ok()) << saved.error;
            ProjectParms read;
            std::optional<std::string> bytes;
            ASSERT_TRUE(readMasterProject(saved.path, read, bytes).ok());

            // A rule follows this block when any of the keys it reads from belongs to the block.
            const auto followsBlock = [&](const Derivation& rule) {
                return std::ranges::any_of(
                    rule.from, [&](FieldKey key) { return fieldOf(key)->block == block; });
            };
            const MasterProjectField* typed = nullptr;
            for (const MasterProjectField& field : masterProjectFields()) {
                if (field.block == block && field.readOnlyWhenUsed) {
                    EXPECT_EQ(field.text(read), "") << field.key;
                    if (!typed)
                        typed = &field;
                }
                // A field of another block that follows this block's is set apart from it.
                if (field.block != block && field.isText() &&
                    std::ranges::any_of(field.derivedFrom, followsBlock))
                    field.text(read).append(" by hand");
            }
            // This is never null, since every listed block has at least one read-only-when-used
            // field; it stands in for a value the user typed, which ticking must keep.
            typed->text(read) = "typed";

            ProjectParms ticked = read;
            setSiblingActive(ticked, sibling, true);
            EXPECT_TRUE(isSiblingActive(ticked, sibling));
            for (const MasterProjectField& field : masterProjectFields()) {
                if (&field == typed) {
                    EXPECT_EQ(field.text(ticked), "typed");
                } else if (field.block == block && field.kind != FieldKind::Use) {
                    // Each other field of the ticked block, apart from its Use flag, must equal
                    // what a new project of the same folder and type holds.
                    EXPECT_TRUE(field.same(ticked, derived)) << field.key;
                } else if (field.block != block) {
                    // Fields of every other block, including the ones marked " by hand", must be
                    // untouched.
                    EXPECT_TRUE(field.same(ticked, read)) << field.section << "." << field.key;
                }
            }
            ProjectParms again = read;
            // Applying the ticked block through setProjectBlock must give the same record as
            // ticking it directly.
            setProjectBlock(again, block, ticked);
            EXPECT_EQ(again, ticked);
        }
    }
}

// The folder and an OBS receiver type derive every field that follows them; the fixture is the
// project as the rules leave it, written with "/" between the names.
TEST_F(MasterProjectTest, FolderWithAnObsReceiverTypeDerivesEveryFolder) {
    ProjectParms p;
    setProjectDetails(p, "Derived", 7, "S");
    const Utils::FileResult saved = writeMasterProject(p);
    ASSERT_TRUE(saved.ok()) << saved.error;
    std::string text = readFile(saved.path);
    // Turning each backslash into '/' makes the comparison with the fixture the same on every
    // platform.
    std::ranges::replace(text, '\\', '/');
    EXPECT_EQ(text, TestSupport::masterProjectFixture("derived"));
}

// A rule that names a field the table does not have, or one of its own block, would never fire.
TEST(ProjectEditing, EveryRuleFollowsAFieldOfAnotherBlockAndSetsItsOwnKindOfValue) {
    // The ASSERT stops at an unknown key, since fieldOf returns null and the block check below
    // would read through it.
    for (const MasterProjectField& field : masterProjectFields()) {
        for (const Derivation& rule : field.derivedFrom) {
            EXPECT_EQ(rule.flag != nullptr, field.isFlag()) << field.section << "." << field.key;
            EXPECT_EQ(rule.text != nullptr, field.isText()) << field.section << "." << field.key;
            for (const FieldKey key : rule.from) {
                const MasterProjectField* followed = fieldOf(key);
                ASSERT_NE(followed, nullptr) << key.section << "." << key.key;
                EXPECT_NE(followed->block, field.block) << field.section << "." << field.key;
            }
        }
    }
}

TEST(ProjectEditing, OutputFolderFollowsTheTypeClass) {
    // Types 8, 12, 17 and 18 output to "SPS Source"; 7, 10, 11 and 19 to "SPS Pinger Positions"; 0
    // and 21 to "P1".
    const std::pair<ProjectType, const char*> cases[] = {{0, "P1"},
                                                         {8, "SPS Source"},
                                                         {12, "SPS Source"},
                                                         {17, "SPS Source"},
                                                         {18, "SPS Source"},
                                                         {7, "SPS Pinger Positions"},
                                                         {10, "SPS Pinger Positions"},
                                                         {11, "SPS Pinger Positions"},
                                                         {19, "SPS Pinger Positions"},
                                                         {21, "P1"}};
    for (const auto& [type, output] : cases) {
        ProjectParms p;
        setProjectDetails(p, "A", type, "F");
        EXPECT_EQ(p.quayline.outputFolder, joinPath("F", output)) << type;
        // Larchet is used exactly for the OBS receiver types.
        EXPECT_EQ(p.larchet.use, isObsReceiverType(type)) << type;
        // Only a receiver survey has acoustic data; Larchet's SPS folders are proposed below the
        // project folder whatever the type.
        EXPECT_EQ(p.quayline.acousticOutputFolder.empty(), !isObsReceiverType(type)) << type;
        EXPECT_EQ(p.larchet.acousticDataFileFolder.empty(), !isObsReceiverType(type)) << type;
        EXPECT_EQ(p.larchet.sourcePingerSpsFolder, p.quayline.outputFolder) << type;
        EXPECT_EQ(p.larchet.receiverPreplotSpsFolder, joinPath("F", "SPS Receiver Preplot"));
        EXPECT_EQ(p.larchet.receiverPostplotSpsFolder, joinPath("F", "SPS Receiver Postplot"));
    }
}

TEST(ProjectEditing, OnlyTheTypeChanging) {
    ProjectParms p;
    setProjectDetails(p, "A", 0, "F");
    p.quayline.p2Folder = "hand P2";
    p.corrie.receiverFolder = "hand receiver";
    p.thornet.segyFolder = "hand segy";
    p.wendle.workFolder = "hand wendle";
    p.larchet.use = true;
    p.larchet.receiverPreplotSpsFolder = "hand preplot";
    // Changing only the type rederives the output folder and Corrie's source folder, but keeps the
    // hand-set folders of other fields.
    setProjectDetails(p, "A", 8, "F");
    EXPECT_EQ(p.quayline.outputFolder, joinPath("F", "SPS Source"));
    EXPECT_EQ(p.corrie.sourceFolder, joinPath("F", "SPS Source"));
    EXPECT_EQ(p.quayline.p2Folder, "hand P2");
    EXPECT_EQ(p.corrie.receiverFolder, "hand receiver");
    EXPECT_EQ(p.thornet.segyFolder, "hand segy");
    EXPECT_EQ(p.wendle.workFolder, "hand wendle");
    EXPECT_EQ(p.larchet.receiverPreplotSpsFolder, "hand preplot");
    // Type 8 is not a receiver type, so Larchet is unticked even though it was set to true above.
    EXPECT_FALSE(p.larchet.use);
    // A type of OBS receivers, Larchet's own surveys, proposes Larchet's folders again.
    setProjectDetails(p, "A", 7, "F");
    EXPECT_EQ(p.larchet.receiverPreplotSpsFolder, joinPath("F", "SPS Receiver Preplot"));
    EXPECT_TRUE(p.larchet.use);
}

TEST(ProjectEditing, ANameChangeAloneDerivesNothing) {
    ProjectParms p;
    setProjectDetails(p, "A", 0, "F");
    // This hand edit must survive, since a change of name alone derives no folder.
    p.harrow.projectFolder.append(" by hand");
    ProjectParms before = p;
    setProjectDetails(p, "B", 0, "F");
    before.details.name = "B";
    EXPECT_EQ(p, before);
}

TEST(ProjectEditing, QuaylineOutputOverwritesHandSetFolders) {
    ProjectParms p;
    p.harrow.projectFolder = "hand harrow";
    p.tillard.projectFolder = "hand tillard";
    p.corrie.sourceFolder = "hand corrie";
    p.larchet.sourcePingerSpsFolder = "hand larchet";
    p.larchet.acousticDataFileFolder = "hand acoustic";
    const int quayline = static_cast<int>(SiblingNumber::Quayline);
    ProjectParms edited = p;
    edited.quayline.outputFolder = "out";
    // A new Quayline output folder overwrites the hand-set project and source folders that follow
    // it.
    setProjectBlock(p, quayline, edited);
    EXPECT_EQ(p.harrow.projectFolder, "out");
    EXPECT_EQ(p.tillard.projectFolder, "out");
    EXPECT_EQ(p.corrie.sourceFolder, "out");
    EXPECT_EQ(p.larchet.sourcePingerSpsFolder, "out");
    // The acoustic data folder follows only Quayline's acoustic output folder, so it keeps its
    // hand value until that folder changes.
    EXPECT_EQ(p.larchet.acousticDataFileFolder, "hand acoustic");
    edited.quayline.acousticOutputFolder = "acoustic";
    setProjectBlock(p, quayline, edited);
    EXPECT_EQ(p.larchet.acousticDataFileFolder, "acoustic");
}

TEST(ProjectEditing, LarchetPostplotAndABlockWithoutRules) {
    ProjectParms p;
    ProjectParms edited = p;
    edited.larchet.receiverPostplotSpsFolder = "post";
    setProjectBlock(p, static_cast<int>(SiblingNumber::Larchet), edited);
    // Larchet's postplot folder is copied into Corrie's receiver folder.
    EXPECT_EQ(p.corrie.receiverFolder, "post");

    edited = p;
    edited.wendle.crsCode = 32631;
    edited.wendle.use = true;
    edited.thornet.segyFolder = "another block's";
    setProjectBlock(p, static_cast<int>(SiblingNumber::Wendle), edited);
    EXPECT_EQ(p.wendle.crsCode, 32631);
    // Only the Wendle block is taken from the edit, so the Thornet change made in the same edit is
    // dropped.
    EXPECT_EQ(p.thornet.segyFolder, "");
    EXPECT_TRUE(p.wendle.use);

    setSiblingActive(p, SiblingNumber::Thornet, true);
    EXPECT_TRUE(p.thornet.use);
    const ProjectParms before = p;
    // Unticking Gorsey, which has no project file, and an unknown sibling number both leave the
    // record unchanged.
    setSiblingActive(p, SiblingNumber::Gorsey, false);
    setSiblingActive(p, static_cast<SiblingNumber>(42), false);
    EXPECT_EQ(p, before);
}

TEST(ProjectType, NamesCodesAndClasses) {
    EXPECT_EQ(projectTypeName(0), "SPECTRA/ORCA");
    EXPECT_EQ(projectTypeName(14), "TRIGGERFISH P-CABLE CATENARY");
    EXPECT_EQ(projectTypeName(21), "QINSY ROV");
    // Codes outside 0 to 21 have no name and give the empty string.
    EXPECT_EQ(projectTypeName(22), "");
    EXPECT_EQ(projectTypeName(-1), "");
    for (ProjectType t = 0; t < projectTypeCount; ++t)
        EXPECT_EQ(projectTypeOfName(projectTypeName(t)), t);
    // Type names are looked up without regard to case.
    EXPECT_EQ(projectTypeOfName("gator obs receiver"), projectTypeOfName("GATOR OBS RECEIVER"));
    EXPECT_EQ(projectTypeOfName("no such type"), std::nullopt);
    EXPECT_EQ(siblingName(SiblingNumber::Gorsey), "Gorsey");
    EXPECT_EQ(siblingName(static_cast<SiblingNumber>(siblingCount + 1)), "");
    EXPECT_TRUE(Siblings::siblingEntry(SiblingNumber::Wendle)->hasProjectFile());
    EXPECT_FALSE(Siblings::siblingEntry(SiblingNumber::Gorsey)->hasProjectFile());
}

} // namespace
