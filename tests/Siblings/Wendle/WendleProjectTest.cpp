/*
 * Checks how this sibling's project file is written from a master project. Empty master values
 * still produce their keys. The file name comes from the project name. Writing leaves the master
 * project unchanged. Each test starts from sampleProject through the SiblingWriterTest fixture and
 * writes into the fixture's temporary folder.
 */
#include "App/ProjectManager.h"
#include "ScriptedMessages.h"
#include "SiblingWriterTest.h"
#include "Siblings/Wendle/WendleProjectFile.h"
#include "TestFiles.h"
#include "Utils/FileUtils.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::readFile;

App::ProjectParms sampleProject() {
    App::ProjectParms project;
    project.details.name = "North Sea 3D";
    project.wendle.use = true;
    project.wendle.crsCode = 4326;
    project.wendle.stationFile = "C:\\W\\stations.stn";
    project.wendle.workFolder = "C:\\W";
    return project;
}

class WendleProject : public TestSupport::SiblingWriterTest {
protected:
    WendleProject() : SiblingWriterTest(sampleProject()) {}
};

TEST_F(WendleProject, EmptyMasterValuesWriteEmptyKeys) {
    // A slash cannot stay in a file name, so it becomes an underscore and the file is A_B.prj.
    project.details.name = "A/B";
    project.wendle.crsCode = 0;
    project.wendle.stationFile.clear();
    project.wendle.workFolder.clear();

    const std::string path =
        TestSupport::createProjectFile(manager, App::SiblingNumber::Wendle, project, temp.path());

    EXPECT_EQ(Utils::fileNameOf(path), "A_B.prj");
    // Only the start of the file is compared, in native line endings: the section head and each
    // key, even those with an empty value.
    const std::string expected =
        TestSupport::nativeLines("[PROJECT]\nCRS_Code=0\nStationFile=\nWorkFolder=\n\n");
    EXPECT_TRUE(readFile(path).starts_with(expected)) << readFile(path);
}

TEST_F(WendleProject, TheMasterProjectStaysAsItIs) {
    messages.defaultAnswer = App::MessageResult::yes;
    const App::ProjectParms before = project;
    const std::string path =
        TestSupport::createProjectFile(manager, App::SiblingNumber::Wendle, project, temp.path());
    const std::string written = readFile(path);
    EXPECT_EQ(project, before);
}

} // namespace
