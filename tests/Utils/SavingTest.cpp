#include "TestFiles.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using TestSupport::readFile;
using TestSupport::setWritable;
using TestSupport::writeFile;
using Utils::Platform::writeFileAtomically;

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(Utils::Platform::toPath(folder)))
        names.push_back(Utils::Platform::fromPath(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicSave, ReplacesTheFileWholeAndLeavesNothingElse) {
    TestSupport::TempFolder folder;
    const std::string path = folder / "f.ini";
    for (int i = 0; i < 20; ++i) {
        std::string error;
        const std::string bytes = "[S]\nK=" + std::to_string(i) + "\n";
        ASSERT_EQ(writeFileAtomically(path, bytes).error, "");
        EXPECT_EQ(readFile(path), bytes);
    }
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"f.ini"});

    // A save that fails at the rename (a folder stands at the name) takes its temporary away.
    fs::create_directory(Utils::Platform::toPath(folder / "dir.ini"));
    std::string error;
    error = writeFileAtomically(folder / "dir.ini", "x").error;
    EXPECT_NE(error, "");
    EXPECT_NE(error.find("dir.ini"), std::string::npos) << error;
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"dir.ini", "f.ini"}));
}

// The temporary name adds some 24 characters, which must not take a name over the system's limit
// of 255.
TEST(AtomicSave, ANameNearTheSystemsLimitSaves) {
    TestSupport::TempFolder folder;
    for (const std::string& name : {std::string(240, 'n') + ".ini", std::string(255, 'n'),
                                    "\xC3\xA9" + std::string(252, 'n')}) {
        SCOPED_TRACE(name.size());
        const std::string path = folder / name;
        std::string error;
        ASSERT_EQ(writeFileAtomically(path, "first").error, "");
        ASSERT_EQ(writeFileAtomically(path, "second").error, "");
        EXPECT_EQ(readFile(path), "second");
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{name});
        fs::remove(Utils::Platform::toPath(path));
    }
}

TEST(AtomicSave, TemporariesThatACrashLeftAreRemovedAtTheNextSave) {
    // No system gives a process a number above 2^22, nor Windows an odd one; this one runs.
    const std::string ended = "4194305";
#ifdef _WIN32
    const std::string running = std::to_string(GetCurrentProcessId());
#else
    const std::string running = std::to_string(getpid());
#endif
    const std::string longName = std::string(250, 'n');
    const std::string longLeftover = ".tmp" + ended + "-0-0123abcd~";
    const std::vector<std::string> removed = {
        "f.ini.tmp" + ended + "-3-0123abcd~",
        longName.substr(0, 255 - longLeftover.size()) + longLeftover,
    };
    const std::vector<std::string> kept = {
        "f.ini.tmp" + running + "-3-0123abcd~", // a save still under way
        "g.ini.tmp" + ended + "-3-0123abcd~",   // another file's
        "f.ini.tmp" + ended + "-3-0123abcd",    // not a name a save makes
        "f.ini.bak",
    };
    TestSupport::TempFolder folder;
    for (const std::string& name : removed)
        writeFile(folder / name, "left");
    for (const std::string& name : kept)
        writeFile(folder / name, "kept");
    std::string error;
    ASSERT_EQ(writeFileAtomically(folder / "f.ini", "saved").error, "");
    ASSERT_EQ(writeFileAtomically(folder / longName, "saved").error, "");
    std::vector<std::string> expected = kept;
    expected.push_back("f.ini");
    expected.push_back(longName);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(folder.path()), expected);
}

TEST(AtomicSave, BytesEqualToTheFileAreNotWrittenAgain) {
    TestSupport::TempFolder folder;
    const std::string path = folder / "f.ini";
    writeFile(path, "same");
    // As the file system keeps it, which may be coarser than the clock.
    fs::last_write_time(Utils::Platform::toPath(path),
                        fs::file_time_type::clock::now() - std::chrono::hours(24));
    const auto old = fs::last_write_time(Utils::Platform::toPath(path));

    std::string error;
    ASSERT_EQ(writeFileAtomically(path, "same").error, "");
    EXPECT_EQ(fs::last_write_time(Utils::Platform::toPath(path)), old);
    ASSERT_EQ(writeFileAtomically(path, "other").error, "");
    EXPECT_NE(fs::last_write_time(Utils::Platform::toPath(path)), old);
    EXPECT_EQ(readFile(path), "other");
}

// A large file is handed over in pieces: small ones are gathered into blocks, large ones go as
// they are, and the file holds them in order however they were cut.
TEST(AtomicSave, PiecesAreSavedInOrderAndEqualBytesNotAgain) {
    TestSupport::TempFolder folder;
    const std::string path = folder / "f.ini";
    const std::string large(200 * 1024, 'L');
    const std::vector<std::vector<std::string>> cuts = {
        {},
        {"a", "", "b"},
        {std::string(64 * 1024 - 1, 's'), "tt", "u"},
        {"head", large, "tail"},
        {large, large},
    };
    for (const std::vector<std::string>& pieces : cuts) {
        std::string whole;
        for (const std::string& piece : pieces)
            whole += piece;
        SCOPED_TRACE(whole.size());
        const Utils::Platform::PiecewiseBytes bytes{whole.size(), [&pieces](const auto& put) {
                                                        for (const std::string& piece : pieces)
                                                            put(piece);
                                                    }};
        writeFile(path, whole.empty() ? "x" : whole.substr(0, whole.size() - 1) + "#");
        ASSERT_EQ(writeFileAtomically(path, bytes).error, "");
        EXPECT_EQ(readFile(path), whole);

        fs::last_write_time(Utils::Platform::toPath(path),
                            fs::file_time_type::clock::now() - std::chrono::hours(24));
        const auto old = fs::last_write_time(Utils::Platform::toPath(path));
        ASSERT_EQ(writeFileAtomically(path, bytes).error, "");
        EXPECT_EQ(fs::last_write_time(Utils::Platform::toPath(path)), old);
    }
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"f.ini"});
}

// A file that may not be replaced, by its permissions or (outside Windows) because the system
// keeps it immutable even from the administrator although the folder would allow the rename, is
// refused with one message and left as it was, with nothing beside it.
TEST(AtomicSave, AReadOnlyFileIsNeverReplaced) {
    struct Case {
        const char* how;
        bool (*lock)(const std::string& path, bool locked); // false when it cannot be done here
    };
    const Case cases[] = {
        {"read-only",
         [](const std::string& path, bool locked) {
             setWritable(path, !locked);
             return true;
         }},
#ifndef _WIN32
        {"immutable",
         [](const std::string& path, bool locked) {
             const std::string command =
                 std::string("chattr ") + (locked ? "+i" : "-i") + " '" + path + "' 2>/dev/null";
             return std::system(command.c_str()) == 0;
         }},
#endif
    };
    std::string unavailable;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TestSupport::TempFolder folder;
        const std::string path = folder / "mine.prj";
        writeFile(path, "mine");
        if (!c.lock(path, true)) {
            unavailable += c.how;
            continue;
        }
        EXPECT_TRUE(Utils::Platform::isReadOnlyFile(path));
        EXPECT_EQ(writeFileAtomically(path, "theirs").error,
                  "The file \"" + path + "\" is read-only.");
        EXPECT_EQ(readFile(path), "mine");
        // Nothing needs replacing when the bytes are already there.
        EXPECT_EQ(writeFileAtomically(path, "mine").error, "");
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"mine.prj"});
        c.lock(path, false);
    }
    if (!unavailable.empty())
        GTEST_SKIP() << unavailable << " files cannot be made here";
}

TEST(AtomicBackup, AReadOnlyBackupIsNeverCopiedOver) {
    TestSupport::TempFolder folder;
    const std::string path = folder / "mine.prj";
    const std::string backup = path + "._bak";
    writeFile(path, "mine");
    writeFile(backup, "old backup");
    setWritable(backup, false);

    EXPECT_NE(Utils::copyFileOver(folder / "none", backup).error, "");
    EXPECT_EQ(Utils::copyFileOver(path, backup).error, "The file \"" + backup + "\" is read-only.");
    EXPECT_EQ(readFile(backup), "old backup");
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"mine.prj", "mine.prj._bak"}));
    setWritable(backup, true);
}

TEST(AtomicBackup, ReplacesTheOldBackupWholeOrNotAtAll) {
    TestSupport::TempFolder folder;
    const std::string path = folder / "p.prj";
    const std::string backup = path + "._bak";
    writeFile(path, "current");
    writeFile(backup, "older");
    std::string error;
    writeFile(folder / "empty.prj", "");
    ASSERT_EQ(Utils::copyFileOver(folder / "empty.prj", backup).error, "");
    EXPECT_EQ(readFile(backup), "");
    ASSERT_EQ(Utils::copyFileOver(path, backup).error, "");
    EXPECT_EQ(readFile(backup), "current");
    // A source that cannot be read leaves the old backup as it was.
    error = Utils::copyFileOver(folder / "missing.prj", backup).error;
    EXPECT_NE(error, "");
    EXPECT_EQ(readFile(backup), "current");
    EXPECT_EQ(namesIn(folder.path()),
              (std::vector<std::string>{"empty.prj", "p.prj", "p.prj._bak"}));

#ifndef _WIN32
    // The disk fills up part way through the copy: the old backup stays as it was.
    writeFile(path, std::string(64 * 1024, 'x'));
    bool copied = true;
    TestSupport::withDiskFullAfter(4096, [&] { copied = Utils::copyFileOver(path, backup).ok(); });
    EXPECT_FALSE(copied);
    EXPECT_EQ(readFile(backup), "current");
    EXPECT_EQ(namesIn(folder.path()),
              (std::vector<std::string>{"empty.prj", "p.prj", "p.prj._bak"}));
#endif
}

TEST(WriteProbe, LeavesNothingBehind) {
    TestSupport::TempFolder folder;
    EXPECT_TRUE(Utils::canWriteInFolder(folder.path()));
    EXPECT_TRUE(Utils::canWriteInFolder(Utils::joinPath(folder / "not", "yet")));
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

TEST(PrivateFolder, IsNewEachTimeAndOpenToItsOwnerOnly) {
    TestSupport::TempFolder folder;
    const Utils::FileResult made = Utils::Platform::createPrivateFolder(folder.path(), "Update");
    const Utils::FileResult again = Utils::Platform::createPrivateFolder(folder.path(), "Update");
    ASSERT_EQ(made.error, "");
    ASSERT_EQ(again.error, "");
    const std::string& first = made.path;
    const std::string& second = again.path;
    EXPECT_NE(first, second);
    EXPECT_TRUE(Utils::folderExists(first));
    EXPECT_EQ(Utils::directoryOf(first), folder.path());
#ifndef _WIN32
    EXPECT_EQ(fs::status(first).permissions(), fs::perms::owner_all);
#endif
    EXPECT_NE(Utils::Platform::createPrivateFolder(folder / "missing", "Update").error, "");
}

} // namespace

namespace {

// A lock is held by one holder at a time, waits for its release, and gives up after its time.
TEST(FileLock, OneHolderAtATime) {
    TestSupport::TempFolder folder;
    const std::string path = folder / "shared.ini";
    using std::chrono::milliseconds;
    std::string error;
    Utils::Platform::FileLock first;
    ASSERT_EQ(first.lock(path, milliseconds(1000)).error, "");
    EXPECT_FALSE(fs::exists(Utils::Platform::toPath(path))); // only the lock file is made

    Utils::Platform::FileLock second;
    error = second.lock(path, milliseconds(100)).error;
    EXPECT_NE(error, "");
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_FALSE(second.locked());

    // A waiting holder gets the lock once the first lets go, not before. The pause only gives
    // the second time to start waiting; the order is what the test checks.
    std::atomic<bool> released{false};
    std::thread release([&] {
        std::this_thread::sleep_for(milliseconds(200));
        released = true;
        first.unlock();
    });
    EXPECT_EQ(second.lock(path, milliseconds(60000)).error, "");
    EXPECT_TRUE(released);
    release.join();
    second.unlock();
    EXPECT_EQ(first.lock(path, milliseconds(100)).error, "");
}

// A lock file stays while its file does and goes with it, taken away by its holder; whoever was
// waiting on the removed lock file locks the one at its name, so holders never overlap.
TEST(FileLock, ALockFileGoesWithItsFileAndTheNextHolderTakesANewOne) {
    TestSupport::TempFolder folder;
    const std::string path = folder / "survey.prj";
    const fs::path lockFile = Utils::Platform::toPath(path + ".lock");
    using std::chrono::milliseconds;
    TestSupport::writeFile(path, "[PROJECT]\n");
    Utils::Platform::FileLock holder;
    ASSERT_EQ(holder.lock(path, milliseconds(1000)).error, "");
    holder.unlock();
    EXPECT_TRUE(fs::exists(lockFile));

    ASSERT_EQ(holder.lock(path, milliseconds(1000)).error, "");
    Utils::Platform::FileLock waiter;
#ifndef _WIN32
    // The file goes once the waiter holds the old lock file open.
    TestSupport::OpenWatch waiterOpened(path + ".lock");
#endif
    std::thread wait([&] { EXPECT_EQ(waiter.lock(path, milliseconds(60000)).error, ""); });
#ifdef _WIN32
    // Windows reports no opening: the pause only lets the waiter open the lock file first.
    std::this_thread::sleep_for(milliseconds(200));
#else
    EXPECT_TRUE(waiterOpened.wait()) << "the waiter never came to the lock";
#endif
    fs::remove(Utils::Platform::toPath(path));
    holder.unlock();
    wait.join();
    ASSERT_TRUE(waiter.locked());
    EXPECT_TRUE(fs::exists(lockFile));
    Utils::Platform::FileLock third;
    EXPECT_NE(third.lock(path, milliseconds(100)).error, "");
    waiter.unlock();
    EXPECT_FALSE(fs::exists(lockFile));
}

} // namespace
