#include "App/SiblingFileHistory.h"

#include "TestFiles.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using App::FileVersion;
using App::SiblingFileHistory;
using TestSupport::TempFolder;
using Utils::joinPath;

class SiblingFileHistoryTest : public ::testing::Test {
protected:
    TempFolder folder;
    SiblingFileHistory history{folder / "History"};
    std::string file = joinPath(folder / "Quayline", "S.qlproj");

    // What `writer` writes over the file: the history first, then the file itself.
    void write(const std::string& bytes, const std::string& writer) {
        std::optional<std::string> replaced;
        if (Utils::fileExists(file))
            replaced = TestSupport::readFile(file);
        ASSERT_TRUE(history.recordWrite(file, replaced, bytes, writer).ok());
        TestSupport::writeFile(file, bytes);
    }

    std::size_t versionFiles() const {
        std::size_t count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 Utils::Platform::toPath(folder / "History")))
            count += entry.path().extension() == ".version";
        return count;
    }

    std::vector<FileVersion> versionsOf(const std::string& path) {
        std::vector<FileVersion> versions;
        EXPECT_TRUE(history.versions(path, versions).ok());
        return versions;
    }
};

// Twelve overwrites keep the last ten earlier versions, newest first, each with its bytes; the
// numbers of the dropped ones are never given again.
TEST_F(SiblingFileHistoryTest, KeepsTheLastTenVersionsNewestFirst) {
    EXPECT_TRUE(versionsOf(file).empty());
    for (int i = 0; i <= 12; ++i)
        write("Value=" + std::to_string(i) + "\n", "Create Project Files");
    const std::vector<FileVersion> versions = versionsOf(file);
    ASSERT_EQ(versions.size(), SiblingFileHistory::versionsKept);
    for (std::size_t i = 0; i < versions.size(); ++i) {
        const int number = 12 - static_cast<int>(i);
        EXPECT_EQ(versions[i].number, number);
        EXPECT_EQ(versions[i].writtenBy, "Create Project Files");
        EXPECT_EQ(versions[i].date.size(), std::string("2026-12-14 18:30:05").size());
        std::string bytes;
        ASSERT_TRUE(history.versionBytes(file, number, bytes).ok());
        // Version n is what the n-th write replaced.
        EXPECT_EQ(bytes, "Value=" + std::to_string(number - 1) + "\n");
        EXPECT_EQ(versions[i].size, bytes.size());
    }
    std::string bytes;
    const Utils::FileResult dropped = history.versionBytes(file, 2, bytes);
    EXPECT_NE(dropped.error.find("Version 2 of"), std::string::npos) << dropped.error;
    // The dropped versions' files go with them.
    EXPECT_EQ(versionFiles(), SiblingFileHistory::versionsKept);
    write("Value=13\n", "Restore of version 5");
    EXPECT_EQ(versionsOf(file).front().number, 13);
}

// A version says what wrote it: the command that wrote those bytes, or another program when the
// file changed after this program wrote it.
TEST_F(SiblingFileHistoryTest, NamesWhatWroteEachVersion) {
    EXPECT_FALSE(history.isLastWrite(file, "A=1\n"));
    write("A=1\n", "Import Project");
    write("A=2\n", "Create Project Files");
    EXPECT_TRUE(history.isLastWrite(file, "A=2\n"));
    TestSupport::writeFile(file, "A=2\nB=by hand\n");
    EXPECT_FALSE(history.isLastWrite(file, "A=2\nB=by hand\n"));
    write("A=3\n", "Restore of version 1");
    const std::vector<FileVersion> versions = versionsOf(file);
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[0].writtenBy, SiblingFileHistory::otherWriter);
    EXPECT_EQ(versions[1].writtenBy, "Import Project");
}

// Two files of one name in different folders keep histories of their own.
TEST_F(SiblingFileHistoryTest, FilesOfOneNameDoNotMix) {
    const std::string other = joinPath(folder / "Harrow", "S.qlproj");
    write("A=1\n", "Create Project Files");
    write("A=2\n", "Create Project Files");
    ASSERT_TRUE(history.recordWrite(other, std::string("B=1\n"), "B=2\n", "Import Project").ok());
    ASSERT_EQ(versionsOf(file).size(), 1u);
    ASSERT_EQ(versionsOf(other).size(), 1u);
    std::string bytes;
    ASSERT_TRUE(history.versionBytes(other, 1, bytes).ok());
    EXPECT_EQ(bytes, "B=1\n");
}

// A version whose bytes were changed is refused, not restored; a history folder that is a link
// is never written through.
TEST_F(SiblingFileHistoryTest, RefusesDamagedVersionsAndLinkedFolders) {
    write("A=1\n", "Create Project Files");
    write("A=2\n", "Create Project Files");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             Utils::Platform::toPath(folder / "History"))) {
        if (entry.path().extension() == ".version")
            TestSupport::writeFile(Utils::Platform::fromPath(entry.path()), "A=tampered\n");
    }
    std::string bytes;
    const Utils::FileResult damaged = history.versionBytes(file, 1, bytes);
    EXPECT_NE(damaged.error.find("is damaged"), std::string::npos) << damaged.error;
    EXPECT_TRUE(bytes.empty());

#ifndef _WIN32
    // Links are made where the file system makes them for everyone; Windows needs a privilege.
    const std::string elsewhere = folder / "elsewhere";
    ASSERT_TRUE(Utils::forceFolders(elsewhere));
    std::filesystem::create_directory_symlink(Utils::Platform::toPath(elsewhere),
                                              Utils::Platform::toPath(folder / "Linked"));
    SiblingFileHistory linked(folder / "Linked");
    const Utils::FileResult refused = linked.recordWrite(file, std::string("A=2\n"), "A=3\n", "x");
    EXPECT_NE(refused.error.find("is a link"), std::string::npos) << refused.error;
    EXPECT_TRUE(std::filesystem::is_empty(Utils::Platform::toPath(elsewhere)));
#endif
}

} // namespace
