#include "Siblings/SiblingTable.h"

#include "TestFiles.h"
#include "Utils/FileUtils.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Every sibling with a project file runs the file tests of SiblingFileTests.h with its own sample
// project and fixture, in its own test folder.
TEST(SiblingTable, EverySiblingWithAFileHasItsFileTests) {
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

} // namespace
