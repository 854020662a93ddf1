/*
 * Tests parsing of the update information file and the rules built around it. A parsed file must
 * have a section and four values: a version made of numeric fields, a setup address, a setup size
 * above zero and a 64-digit hexadecimal digest. Versions are compared field by field as numbers.
 * The information address is derived from the site and the product name. isSecureUpdateAddress
 * accepts HTTPS for anyone, and accepts plain HTTP only to a loopback host and only when its
 * second argument says the caller is a test.
 */
#include "Update/UpdateInformation.h"

#include "Update/UpdateConfiguration.h"

#include <gtest/gtest.h>

namespace {

using namespace App;
using namespace Update;

const std::string digest = "9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08";

TEST(UpdateInformationTest, ReadsTheInformationFile) {
    // The parser must skip a leading UTF-8 byte order mark and a comment line, accept CRLF line
    // ends, accept spaces around the equals sign, and find a lower-case section head.
    const std::string text = "\xEF\xBB\xBF; published with 1.31\r\n[update]\r\n"
                             "Version = 1.31\r\nSetupAddress=https://x.test/TallyportSetup.exe\r\n"
                             "SetupSize=1048576\r\nSetupSHA256=" +
                             digest + "\r\nWhatsNewAddress=https://x.test/WhatsNew.txt\r\n";
    const std::optional<UpdateInformation> info = UpdateInformation::parse(text);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->version, "1.31");
    EXPECT_EQ(info->setupAddress, "https://x.test/TallyportSetup.exe");
    EXPECT_EQ(info->setupSize, 1048576);
    // The digest is written in capitals above but read back in lower case, so parse normalises it.
    EXPECT_EQ(info->setupSha256,
              "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");
    EXPECT_EQ(info->whatsNewAddress, "https://x.test/WhatsNew.txt");
}

TEST(UpdateInformationTest, RefusesIncompleteOrMalformedInformation) {
    const std::string good = "Version=1.31\nSetupAddress=https://x.test/S.exe\nSetupSize=10\n"
                             "SetupSHA256=" +
                             digest + "\n";
    // The same values under a section head parse, so each case below fails only for the reason it
    // names.
    ASSERT_TRUE(UpdateInformation::parse("[UPDATE]\n" + good));
    // "Version=1.31\n" is 13 characters, so good.substr(13) is good without its version line.
    // digest.substr(1) has 63 digits, and adding "g" brings it back to 64 but with one digit that
    // is not hexadecimal.
    const std::pair<const char*, std::string> cases[] = {
        {"no section", good},
        {"no version",
         "[UPDATE]\nSetupAddress=https://x.test/S.exe\nSetupSize=10\nSetupSHA256=" + digest},
        {"version not numeric", "[UPDATE]\nVersion=1.3a\n" + good.substr(13)},
        {"no setup address", "[UPDATE]\nVersion=1.31\nSetupSize=10\nSetupSHA256=" + digest},
        {"size missing",
         "[UPDATE]\nVersion=1.31\nSetupAddress=https://x.test/S.exe\nSetupSHA256=" + digest},
        {"size not a number", "[UPDATE]\nVersion=1.31\nSetupAddress=https://x.test/S.exe\n"
                              "SetupSize=10kB\nSetupSHA256=" +
                                  digest},
        {"size zero", "[UPDATE]\nVersion=1.31\nSetupAddress=https://x.test/S.exe\n"
                      "SetupSize=0\nSetupSHA256=" +
                          digest},
        {"digest too short", "[UPDATE]\nVersion=1.31\nSetupAddress=https://x.test/S.exe\n"
                             "SetupSize=10\nSetupSHA256=" +
                                 digest.substr(1)},
        {"digest not hexadecimal", "[UPDATE]\nVersion=1.31\nSetupAddress=https://x.test/S.exe\n"
                                   "SetupSize=10\nSetupSHA256=" +
                                       digest.substr(1) + "g"},
    };
    for (const auto& [what, text] : cases)
        EXPECT_FALSE(UpdateInformation::parse(text)) << what;
}

TEST(UpdateInformationTest, ComparesVersionsFieldByField) {
    // Fields are compared as numbers, not as text. 1.4 against 1.30 is 4 against 30, so it is not
    // newer. 10.0 beats 9.99 on its first field. A missing field counts as zero, so 1.30.1 is
    // newer and 1.30.0 is equal. An empty or malformed version is never newer.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.31", "1.30", true},    {"1.30", "1.30", false},  {"1.29", "1.30", false},
        {"2.0", "1.99", true},     {"1.4", "1.30", false},   {"1.30.1", "1.30", true},
        {"1.30.0", "1.30", false}, {"10.0", "9.99", true},   {"", "1.30", false},
        {"1.x", "1.30", false},    {"1..31", "1.30", false},
    };
    for (const auto& [offered, current, newer] : cases)
        EXPECT_EQ(isNewerVersion(offered, current), newer) << offered << " vs " << current;
}

TEST(UpdateInformationTest, TheInformationLiesBelowTheSiteUnderTheProductName) {
    // The product name is lower-cased for the folder segment and kept as given in the file name.
    EXPECT_EQ(updateInformationAddress("https://www.example.com", "Tallyport"),
              "https://www.example.com/media/software/tallyport/Tallyport.inf");
    // Whatever address the default site yields must pass the check used for users.
    EXPECT_TRUE(
        isSecureUpdateAddress(updateInformationAddress(defaultUpdateSiteAddress, "T"), false));
}

// Plain HTTP to the loopback host is for the tests' local server, never for the program itself.
TEST(UpdateInformationTest, OnlyHttpsOrInTheTestsLoopbackHttpIsSecure) {
    struct Case {
        const char* url;
        bool inTests;
        bool forUsers;
    };
    // Each case gives the URL, the expected result in tests, and the expected result for users.
    // The scheme is matched without regard to case. Any 127.x.x.x address, localhost and [::1]
    // count as loopback. A host that only begins with a loopback address, user information before
    // an @, a loopback address in the path, a backslash, an octet above 255, another scheme, an
    // empty host and an empty string are always refused.
    const Case cases[] = {
        {"https://www.qarn.example/a.inf", true, true},
        {"HTTPS://www.qarn.example/a.inf", true, true},
        {"https://127.0.0.1/a.inf", true, true},
        {"http://127.0.0.1:8080/a.inf", true, false},
        {"http://127.4.5.6/a.inf", true, false},
        {"http://localhost:1234/a.inf", true, false},
        {"http://[::1]:1234/a.inf", true, false},
        {"http://127.0.0.1", true, false},
        {"http://www.qarn.example/a.inf", false, false},
        {"http://127.0.0.1.evil.test/a.inf", false, false},
        {"http://127.0.0.1@evil.test/a.inf", false, false},
        {"http://evil.test/127.0.0.1", false, false},
        {"http://127.0.0.1\\@evil.test/", false, false},
        {"http://127.0.0.256/", false, false},
        {"http://[::1].evil.test/", false, false},
        {"ftp://127.0.0.1/a.inf", false, false},
        {"file:///tmp/a.inf", false, false},
        {"https://", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isSecureUpdateAddress(c.url, true), c.inTests) << c.url;
        EXPECT_EQ(isSecureUpdateAddress(c.url, false), c.forUsers) << c.url;
    }
}

} // namespace
