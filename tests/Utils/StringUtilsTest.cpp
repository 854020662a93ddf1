/*
 * Tests the string helpers (number parsing, splitting, character replacement and fixed-point
 * formatting), the program's name, caption and version texts, and colour blending and the colour
 * ramp, each against literal expected values.
 */
#include "Utils/StringUtils.h"

#include "ProgramVersions.h"
#include "Utils/Colour.h"
#include "Utils/ProgramIdentity.h"

#include <gtest/gtest.h>

namespace {

struct IntCase {
    const char* text;
    int expected;
};

// The cases show that toIntDef skips leading blanks only and accepts a sign or a 0x or $ hex
// prefix. A 32-bit hex value wraps, so 0xFFFFFFFF reads as -1, and decimal overflow, trailing
// blanks, fractions and a bare prefix give the default.
TEST(StringUtils, ToIntDefConvertsOrGivesDefault) {
    const IntCase cases[] = {
        {"12", 12},          {"-7", -7},
        {"  42", 42},        {"+5", 5},
        {"0x1F", 31},        {"$ff", 255},
        {"0xFFFFFFFF", -1},  {"2147483647", 2147483647},
        {"2147483648", -99}, {"-2147483648", -2147483647 - 1},
        {"12 ", -99},        {"", -99},
        {"abc", -99},        {"1.5", -99},
        {"0x", -99},
    };
    for (const IntCase& c : cases)
        EXPECT_EQ(Utils::toIntDef(c.text, -99), c.expected) << c.text;
    // textToInt accepts the same "12 " that toIntDef refuses, so the two differ on trailing
    // blanks.
    EXPECT_EQ(Utils::textToInt("12 ", 0), 12);
    EXPECT_EQ(Utils::toIntDef("12 ", 0), 0);
}

TEST(StringUtils, SplitTextKeepsEmptyFields) {
    EXPECT_EQ(Utils::splitText("a.b..c", '.', true), (std::vector<std::string>{"a", "b", "", "c"}));
    // With the trim flag set, the blanks around each field are removed, and a trailing delimiter
    // still leaves one empty last field.
    EXPECT_EQ(Utils::splitText("a, b ,", ',', true), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(Utils::splitText(" a , b", ',', false), (std::vector<std::string>{" a ", " b"}));
    EXPECT_EQ(Utils::splitText("  whole  ", ',', true), (std::vector<std::string>{"whole"}));
    // Empty input gives one empty field, not an empty vector.
    EXPECT_EQ(Utils::splitText("", ',', true), (std::vector<std::string>{""}));
}

TEST(StringUtils, ReplaceCharsTakesTheSetInOrder) {
    EXPECT_EQ(Utils::replaceChars("a/b:c", "/:", "_"), "a_b_c");
    EXPECT_EQ(Utils::replaceChars("ab", "ab", "ba"), "baaba"); // a->ba gives bab, then b->ba
}

TEST(StringUtils, FormatFixedUsesPointAndExactDecimals) {
    EXPECT_EQ(Utils::formatFixed(2.5, 3), "2.500");
    EXPECT_EQ(Utils::formatFixed(-1.26, 1), "-1.3");
    // Exact ties round away from zero; values only near a tie round to the nearer side.
    EXPECT_EQ(Utils::formatFixed(-1.25, 1), "-1.3");
    EXPECT_EQ(Utils::formatFixed(0.25, 1), "0.3");
    EXPECT_EQ(Utils::formatFixed(2.5, 0), "3");
    EXPECT_EQ(Utils::formatFixed(0.125, 2), "0.13");
    EXPECT_EQ(Utils::formatFixed(1.005, 2), "1.00"); // 1.00499999999999989...
    EXPECT_EQ(Utils::formatFixed(2.675, 2), "2.67"); // 2.67499999999999982...
    // A double can hold 1e15 + 0.5 exactly, because its spacing at that size is 0.125, so this is
    // a true tie and it rounds up to ...001.
    EXPECT_EQ(Utils::formatFixed(1e15 + 0.5, 0), "1000000000000001");
    EXPECT_EQ(Utils::formatFixed(1234567.891, 2), "1234567.89");
    EXPECT_EQ(Utils::formatFixed(0.4, 0), "0");
    // A negative value that rounds to zero prints without a minus sign.
    EXPECT_EQ(Utils::formatFixed(-0.0001, 2), "0.00");
}

TEST(ProgramIdentity, CaptionAndVersions) {
    EXPECT_EQ(Utils::productName(), "Tallyport");
    // The version is the build's own; it is named as major.minor with two minor digits.
    const std::string version = TestSupport::runningVersion();
    EXPECT_EQ(Utils::programVersion(), Utils::majorMinorVersion(version));
    EXPECT_EQ(Utils::mainCaption(""), "QARN - Tallyport - " + version);
    EXPECT_EQ(Utils::mainCaption("x"), "QARN - Tallyport x - " + version);
    const std::pair<const char*, const char*> versions[] = {
        {"1.3.0.12", "1.03"}, {"1.30", "1.30"}, {"2", "2.00"}, {"", "0.00"}, {" 3 . x", "3.00"}};
    for (const auto& [text, expected] : versions)
        EXPECT_EQ(Utils::majorMinorVersion(text), expected) << text;
}

TEST(Colour, BlendAndRamp) {
    // Black counts as the colour 1: 1 + 0.5 x 254 + 0.5 = 128.5, truncated.
    EXPECT_EQ(Utils::blendColour(0, Utils::makeColour(255, 0, 0), 0.5) & 0xFF, 128);
    // With a fraction of 0 the result is the start colour, with black again counted as 1.
    EXPECT_EQ(Utils::blendColour(0, 255, 0.0), 1);
    EXPECT_EQ(Utils::blendColour(10, 0, 1.5), 1);
    EXPECT_EQ(Utils::rampColour(0), Utils::makeColour(128, 255, 255));
    EXPECT_EQ(Utils::rampColour(19), Utils::makeColour(0, 0, 255));
}

} // namespace
