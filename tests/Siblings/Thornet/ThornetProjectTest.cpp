/*
 * Tests the Thornet writer through the shared sibling writer fixture, built on a sample project
 * with Thornet in use. It checks how the file name and the export path come from the project name.
 * It checks that every array is written in full over an old file's entries, and that fixed-size
 * texts stop at their first NUL.
 */
#include "Siblings/Thornet/ThornetProject.h"

#include "App/ProjectManager.h"
#include "Ini/IniSettings.h"
#include "ScriptedMessages.h"
#include "SiblingWriterTest.h"
#include "TestFiles.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <gtest/gtest.h>

namespace {

App::ProjectParms sampleProject() {
    App::ProjectParms project;
    project.details.name = "North Sea 3D";
    project.thornet.use = true;
    project.thornet.segyFolder = "D:\\NS3D\\SEGY";
    project.thornet.outputFolder = "D:\\NS3D\\Thornet Output";
    return project;
}

class ThornetProject : public TestSupport::SiblingWriterTest {
protected:
    ThornetProject() : SiblingWriterTest(sampleProject()) {}
};

TEST_F(ThornetProject, ExportFileJoinsTheOutputFolderAndTheUnchangedName) {
    struct Case {
        std::string name;
        std::string outputFolder;
        std::string fileName;
        std::string exportFile;
    };
    // The platform's path delimiter, so the expected paths match what the writer joins.
    const std::string d(1, Utils::pathDelimiter);
    // The second case shows the file name with ':' and '/' replaced by '_' while ExportFile keeps
    // the name as given. The third case shows that an empty output folder leaves a leading
    // delimiter.
    const Case cases[] = {
        {"North Sea 3D", "D:\\Out", "North Sea 3D.tqp", "D:\\Out" + d + "North Sea 3D"},
        {"Line: 7/B", "D:\\Out", "Line_ 7_B.tqp", "D:\\Out" + d + "Line: 7/B"},
        {"North Sea 3D", "", "North Sea 3D.tqp", d + "North Sea 3D"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name + " in " + c.outputFolder);
        project.details.name = c.name;
        project.thornet.outputFolder = c.outputFolder;

        // Each case writes into its own folder (temp/0, temp/1 and so on), so no case meets an
        // earlier case's file.
        const std::string path = TestSupport::createProjectFile(
            manager, App::SiblingNumber::Thornet, project, temp / std::to_string(i));

        EXPECT_EQ(Utils::fileNameOf(path), c.fileName);
        Ini::IniSettings ini(path);
        EXPECT_EQ(ini.readString("EXPORT", "ExportFile"), c.exportFile);
        // SegyFile in SETUP holds the sample project's SEGY folder in every case.
        EXPECT_EQ(ini.readString("SETUP", "SegyFile"), "D:\\NS3D\\SEGY");
    }
}

TEST_F(ThornetProject, RewritesEveryArrayInFullOverAnOldFile) {
    const std::string path = Utils::joinPath(temp / "Project", "North Sea 3D.tqp");
    // The old file holds more entries than the writer writes: 12 AnnotationNdx keys, 20
    // SpsXConstant keys with a count of 20, and stray OutputField and InputField values.
    std::string old = "[SETUP]\n";
    for (int i = 0; i < 12; ++i)
        old += "AnnotationNdx_" + std::to_string(i) + "=9\n";
    old += "[EXPORT]\nOutputField_5=7\nSpsXConstant_Count=20\n";
    for (int i = 0; i < 20; ++i)
        old += "SpsXConstant_" + std::to_string(i) + "=X\n";
    old += "[IMPORT]\nInputField_99=3\n";
    TestSupport::writeFile(path, old);

    // Answering yes lets the write replace the old file, at the path that createProjectFile
    // returns.
    messages.defaultAnswer = App::MessageResult::yes;
    ASSERT_EQ(
        TestSupport::createProjectFile(manager, App::SiblingNumber::Thornet, project, temp.path()),
        path);

    Ini::IniSettings ini(path);
    // Only the first six AnnotationNdx keys remain, and the first is rewritten from 9 to 0.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(ini.keyExists("SETUP", "AnnotationNdx_" + std::to_string(i)), i < 6) << i;
    EXPECT_EQ(ini.readString("SETUP", "AnnotationNdx_0"), "0");
    // The count drops from 20 to 14. Keys 0 to 13 are kept with empty values, and keys 14 to 19
    // are gone.
    EXPECT_EQ(ini.readString("EXPORT", "SpsXConstant_Count"), "14");
    for (int i = 0; i < 20; ++i) {
        const std::string key = "SpsXConstant_" + std::to_string(i);
        EXPECT_EQ(ini.keyExists("EXPORT", key), i < 14) << i;
        EXPECT_EQ(ini.readString("EXPORT", key), "") << i;
    }
    // The "-" default would show a missing key. All 100 OutputField and InputField keys must exist
    // with 0, replacing the old 7 and 3, and no key lies beyond index 99.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(ini.readString("EXPORT", "OutputField_" + std::to_string(i), "-"), "0") << i;
        EXPECT_EQ(ini.readString("IMPORT", "InputField_" + std::to_string(i), "-"), "0") << i;
    }
    EXPECT_FALSE(ini.keyExists("EXPORT", "OutputField_100"));
}

TEST_F(ThornetProject, FixedTextsEndAtTheirFirstNul) {
    Siblings::Thornet::thornet_parm_struct parms;
    const std::string full(32, 'W'); // no room left for a NUL
    // Entry 0 holds 32 characters with no terminator and must still be read back in full.
    std::copy(full.begin(), full.end(), parms.SpsXConstant[0].begin());
    // Entry 13 gets one character, and its value is expected to stop at the first NUL after it.
    parms.SpsXConstant[13][0] = 'Z';

    ASSERT_TRUE(TestSupport::writeKeysOver(temp / "a.tqp", [&](Ini::IniSettings& ini) {
                    Siblings::Thornet::writeThornetParms(ini, parms);
                }).ok());

    Ini::IniSettings ini(temp / "a.tqp");
    EXPECT_EQ(ini.readString("EXPORT", "SpsXConstant_0"), full);
    EXPECT_EQ(ini.readString("EXPORT", "SpsXConstant_13"), "Z");
}

} // namespace
