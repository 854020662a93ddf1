#include "Archive/ImportPlan.h"
#include "TestFiles.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A rollback that cannot put a kept file back names it, so that the import never claims that
// nothing was written; one that can names nothing.
TEST(ImportJournal, ARollbackNamesEveryFileItCouldNotPutBack) {
    const struct {
        const char* name;
        bool existed; // the kept file was there before the import
        // What happens to the file's place after it was kept.
        std::function<void(const std::string& folder, const std::string& file)> change;
        bool putBack;
    } cases[] = {
        {"a file changed", true,
         [](const std::string&, const std::string& file) { TestSupport::writeFile(file, "new"); },
         true},
        {"a file added", false,
         [](const std::string&, const std::string& file) { TestSupport::writeFile(file, "new"); },
         true},
        {"its folder replaced by a file", true,
         [](const std::string& folder, const std::string&) {
             fs::remove_all(Utils::Platform::toPath(folder));
             TestSupport::writeFile(folder, "in the way");
         },
         false},
        {"a folder filled in its place", false,
         [](const std::string&, const std::string& file) {
             TestSupport::writeFile(Utils::joinPath(file, "inside"), "x");
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TempFolder temp;
        const std::string folder = temp / "project";
        const std::string file = Utils::joinPath(folder, "Survey.prj");
        ASSERT_TRUE(Utils::forceFolders(folder));
        if (c.existed)
            TestSupport::writeFile(file, "old");
        Archive::ImportJournal journal;
        ASSERT_TRUE(journal.keep(file).ok());
        c.change(folder, file);

        const std::vector<Utils::FileResult> notRestored = journal.rollBack();
        if (c.putBack) {
            EXPECT_TRUE(notRestored.empty());
            EXPECT_EQ(Utils::fileExists(file), c.existed);
        } else {
            ASSERT_EQ(notRestored.size(), 1u);
            EXPECT_EQ(notRestored[0].path, file);
            EXPECT_FALSE(notRestored[0].error.empty());
        }
    }
}

} // namespace
