#include "ProgramVersions.h"
#include "Utils/FileUtils.h"
#include "Utils/VersionInfo.h"

#include <gtest/gtest.h>

namespace {

// The argument recorder is built with the version resource of every Tallyport executable.
TEST(VersionInfoOnWindows, ReadsTheVersionResourceOfAnExecutable) {
    Utils::VersionInfo info;
    info.setFileName(Utils::joinPath(Utils::applicationFolder(), TALLYPORT_ARGUMENT_RECORDER));
    EXPECT_EQ(info.text(Utils::VersionInfo::ProductName), "Tallyport");
    EXPECT_EQ(info.productVersion(), TestSupport::runningVersion());
    EXPECT_EQ(info.text(Utils::VersionInfo::FileVersion), TestSupport::runningVersion());
    EXPECT_EQ(info.text(Utils::VersionInfo::CompanyName), "QARN");
    EXPECT_EQ(info.legalCopyright(), "2026 QARN");
    EXPECT_EQ(info.text(Utils::VersionInfo::Comments), "");
    EXPECT_EQ(info.language(), 0x409);
    EXPECT_EQ(info.codePage(), 1200);
    // The fixed part starts with its signature 0xFEEF04BD, then the structure version, then
    // the file version's major and minor numbers, all little-endian.
    const auto& fixed = info.fixedInfo();
    EXPECT_EQ(fixed[0], 0xBD);
    EXPECT_EQ(fixed[3], 0xFE);
    const TestSupport::VersionNumbers version = TestSupport::runningVersionNumbers();
    EXPECT_EQ(fixed[8] | fixed[9] << 8, version.minor);
    EXPECT_EQ(fixed[10] | fixed[11] << 8, version.major);
}

} // namespace
