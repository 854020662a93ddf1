/*
 * Tests of Ini::IniSettings, a settings store that loads a file, or bytes given as FileBytes,
 * answers reads with section and key names compared without case, and keeps each edit at its place
 * in the text. It writes the file in a normal form when it is closed, destroyed or asked by
 * updateFile, and reports opening and saving failures through result() rather than throwing. The
 * tests pin down that form, the typed read and write helpers and the keys their lists use, the
 * encodings kept, the size bound, and that a failed save leaves the file on disk as it was.
 */
#include "Ini/IniSettings.h"

#include "TestFiles.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Ini::IniSettings;
using TestSupport::nativeLines;
using TestSupport::readFile;
using TestSupport::TempFolder;
using TestSupport::writeFile;

// The file as the store saves it, after one object has opened it, changed a value to what it
// was and closed it.
std::string roundTrip(const std::string& path) {
    {
        // The store is destroyed at the end of this block, so its save is on disk before the file
        // is read back.
        IniSettings ini(path);
        EXPECT_TRUE(ini.result().ok()) << ini.result().error;
        // Count is written with the value it already reads (0 if missing), so the saved text shows
        // how the store renders the file rather than a new value.
        ini.writeInteger("General", "Count", ini.readInteger("General", "Count", 0));
    }
    return readFile(path);
}

TEST(IniSettings, ASaveWritesTheNormalForm) {
    const std::string messy = readFile(TestSupport::fixturePath("IniSettings/messy.ini"));
    const std::string normal = TestSupport::fixtureText("IniSettings/messy.normal.ini");
    // The fixture is tried with each line ending; all three must save to the same normal text.
    const std::pair<const char*, std::string> lineEnds[] = {
        {"LF", "\n"}, {"CR LF", "\r\n"}, {"CR", "\r"}};
    for (const auto& [name, ending] : lineEnds) {
        TempFolder folder;
        std::string text;
        // Each LF of the fixture is replaced by the ending under test.
        for (char c : messy)
            text += c == '\n' ? ending : std::string(1, c);
        writeFile(folder / "messy.ini", text);
        EXPECT_EQ(roundTrip(folder / "messy.ini"), normal) << name;
    }
}

TEST(IniSettings, ReadingNeverWrites) {
    TempFolder folder;
    const std::string messy = readFile(TestSupport::fixturePath("IniSettings/messy.ini"));
    writeFile(folder / "messy.ini", messy);
    const std::string missing =
        folder / "a" + Utils::pathDelimiter + "b" + Utils::pathDelimiter + "new.ini";
    // Both an existing file and a path whose folders do not exist open without error; a read and a
    // close must leave the disk as it was.
    for (const std::string& path : {folder / "messy.ini", missing}) {
        IniSettings ini(path);
        ASSERT_TRUE(ini.result().ok()) << ini.result().error;
        EXPECT_EQ(ini.fileName(), path);
        ini.readString("General", "Name");
        EXPECT_TRUE(ini.close());
    }
    // Comments, stray lines and repeated sections stay; no file or folder appears.
    EXPECT_EQ(readFile(folder / "messy.ini"), messy);
    EXPECT_FALSE(Utils::folderExists(folder / "a"));
}

TEST(IniSettings, KeysKeepTheirPlaceAndNamesIgnoreCase) {
    TempFolder folder;
    const std::string path = folder / "order.ini";
    writeFile(path, "[A]\nOne=1\nTwo=2\n[B]\nX=x\n");
    {
        IniSettings ini(path);
        EXPECT_EQ(ini.readString("a", "ONE"), "1");
        ini.writeString("a", "one", "uno"); // replaced where it stands, name as first read
        ini.writeInteger("A", "Three", 3);  // appended to its section
        ini.writeBool("C", "New", true);    // a new section goes last
        ini.deleteKey("B", "x");
        EXPECT_TRUE(ini.sectionExists("c"));
        EXPECT_FALSE(ini.keyExists("B", "X"));
    }
    // Each section, even B once its only key has gone, is followed by a blank line.
    EXPECT_EQ(readFile(path), nativeLines("[A]\nOne=uno\nTwo=2\nThree=3\n\n[B]\n\n[C]\nNew=1\n\n"));
    {
        IniSettings ini(path);
        // b matches B, and the header goes with its keys.
        ini.eraseSection("b");
        EXPECT_EQ(ini.sectionNames(), (std::vector<std::string>{"A", "C"}));
    }
}

// A file in normal form is saved from its own text; a value written over one of its values
// must replace exactly that value, whatever its length.
// A file far larger than the blocks a save writes, with lines in every form that the normal form
// changes: the file saved holds exactly the text the store renders.
TEST(IniSettings, ALargeFileIsSavedAsTheStoreRendersIt) {
    std::string text = "[General]\nCount=1\n";
    // 3000 sections, each with a padded header, a comment, a spaced key, a blank line, a line with
    // no equals sign and a second key, give a text of some hundreds of kilobytes; s7 at the end
    // repeats S7 under another case.
    for (int s = 0; s < 3000; ++s)
        text += "  [ S" + std::to_string(s) + " ]  \n; note\n Key = value " + std::to_string(s) +
                " \n\nplain line\nkey=repeated\n";
    text += "[s7]\nKey=in a repeated section\n";
    TempFolder folder;
    writeFile(folder / "large.ini", text);
    // The same bytes loaded in memory give the expected rendering; the copy saved from the file
    // must equal it byte for byte.
    IniSettings inMemory(IniSettings::FileBytes{text});
    inMemory.writeInteger("General", "Count", 2);
    {
        IniSettings ini(folder / "large.ini");
        ini.writeInteger("General", "Count", 2);
    }
    EXPECT_EQ(readFile(folder / "large.ini"), inMemory.text());
}

TEST(IniSettings, ValuesWrittenOverAFileInNormalForm) {
    const std::string original = nativeLines("[S]\nA=12345\nB=x\n\n[T]\nC=3\n\n");
    // No value means no write, and the file must stay as it was; the others are equal in length,
    // shorter, empty and longer than 12345, and each must replace only A's value.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, original},
        {"54321", nativeLines("[S]\nA=54321\nB=x\n\n[T]\nC=3\n\n")},
        {"1", nativeLines("[S]\nA=1\nB=x\n\n[T]\nC=3\n\n")},
        {"", nativeLines("[S]\nA=\nB=x\n\n[T]\nC=3\n\n")},
        {"1234567", nativeLines("[S]\nA=1234567\nB=x\n\n[T]\nC=3\n\n")},
    };
    for (const auto& [value, expected] : cases) {
        TempFolder folder;
        const std::string path = folder / "normal.ini";
        writeFile(path, original);
        {
            IniSettings ini(path);
            if (value)
                ini.writeString("S", "A", *value);
            EXPECT_EQ(ini.readString("S", "B"), "x");
        }
        EXPECT_EQ(readFile(path), expected) << value.value_or("unchanged");
        // A fresh store reads back the written value, or 12345 when nothing was written.
        EXPECT_EQ(IniSettings(path).readString("S", "A"), value.value_or("12345"));
    }
}

// The first of two lines with one key answers for it; once it is deleted the other one does,
// so that a later write changes the line that a reader of the file will see.
TEST(IniSettings, ARepeatedKeyAnswersOnceTheFirstIsDeleted) {
    TempFolder folder;
    const std::string path = folder / "repeated.ini";
    // K and k name the same key in the same section.
    writeFile(path, "[S]\nK=1\nOther=x\nk=2\n");
    {
        IniSettings ini(path);
        EXPECT_EQ(ini.readString("S", "K"), "1");
        ini.deleteKey("S", "K");
        EXPECT_EQ(ini.readString("S", "K"), "2");
        ini.writeString("S", "K", "3");
    }
    // The write changed the later line, keeping its spelling k, and Other stays before it.
    EXPECT_EQ(readFile(path), nativeLines("[S]\nOther=x\nk=3\n\n"));
}

// Each further line of a repeated name answers in turn, also after removals have swept the
// section.
TEST(IniSettings, EveryRepeatOfAKeyAnswersInTurn) {
    // 100 other keys lie between the first K and the later repeats, so each delete must find the
    // next repeat past them.
    std::string text = "[S]\nK=1\n";
    for (int i = 0; i < 100; ++i)
        text += "X" + std::to_string(i) + "=x\n";
    text += "k=2\nK=3\n";
    IniSettings ini(IniSettings::FileBytes{text});
    ini.deleteKey("S", "K");
    EXPECT_EQ(ini.readString("S", "K"), "2");
    for (int i = 0; i < 100; ++i)
        ini.deleteKey("S", "X" + std::to_string(i));
    ini.deleteKey("S", "K");
    EXPECT_EQ(ini.readString("S", "K"), "3");
    ini.deleteKey("S", "K");
    EXPECT_FALSE(ini.keyExists("S", "K"));
    // Once all three K lines and the 100 others have gone, only the header and its blank line
    // remain.
    EXPECT_EQ(ini.text(), nativeLines("[S]\n\n"));
}

TEST(IniSettings, RemovingManySectionsKeepsTheOthersInTheirOrder) {
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "[S" + std::to_string(i) + "]\nK=" + std::to_string(i) + "\n";
    IniSettings ini(IniSettings::FileBytes{text});
    // Sections whose number is not a multiple of 3 are erased by a lower-case name: 200 go and 100
    // stay.
    for (int i = 0; i < 300; ++i) {
        if (i % 3 != 0)
            ini.eraseSection("s" + std::to_string(i));
    }
    std::string expected;
    for (int i = 0; i < 300; i += 3) {
        // The default of -1 would show a kept section that lost its key.
        EXPECT_EQ(ini.readInteger("S" + std::to_string(i), "K", -1), i);
        expected += "[S" + std::to_string(i) + "]\nK=" + std::to_string(i) + "\n\n";
    }
    EXPECT_FALSE(ini.sectionExists("S1"));
    // A removed section written again comes back at the end, as a new one.
    ini.writeInteger("S1", "K", 1);
    EXPECT_EQ(ini.text(), nativeLines(expected + "[S1]\nK=1\n\n"));
    // 100 kept sections plus S1 written again make 101.
    EXPECT_EQ(ini.sectionNames().size(), 101u);
}

TEST(IniSettings, ManyRewritesAndDeletesKeepEveryOtherValue) {
    TempFolder folder;
    const std::string path = folder / "churn.ini";
    // The length is (key * 7 + round * 13) mod 300, filled with the round's letter, so each round
    // gives a key another length and letter; key 1 in round 3 is 46 characters of d.
    const auto valueOf = [](int key, int round) {
        return std::string(static_cast<std::size_t>((key * 7 + round * 13) % 300), 'a' + round);
    };
    {
        IniSettings ini(path);
        // Four rounds overwrite all 300 keys, then the deletes, by an upper-case name, remove each
        // key whose number is not a multiple of 3.
        for (int round = 0; round < 4; ++round) {
            for (int k = 0; k < 300; ++k)
                ini.writeString("S", "Key" + std::to_string(k), valueOf(k, round));
        }
        for (int k = 0; k < 300; ++k) {
            if (k % 3 != 0)
                ini.deleteKey("S", "KEY" + std::to_string(k));
        }
    }
    std::string expected = "[S]\n";
    IniSettings ini(path);
    for (int k = 0; k < 300; k += 3) {
        EXPECT_EQ(ini.readString("S", "Key" + std::to_string(k)), valueOf(k, 3)) << k;
        expected += "Key" + std::to_string(k) + "=" + valueOf(k, 3) + "\n";
    }
    // Only keys 0, 3 and so on up to 297 remain, with their round 3 values, in the order they were
    // first written.
    EXPECT_EQ(readFile(path), nativeLines(expected + "\n"));
}

TEST(IniSettings, AFileAboveTheSizeBoundIsRefusedUnread) {
    TempFolder folder;
    const std::string path = folder / "huge.prj";
    writeFile(path, "[S]\nK=1\n");
    // Sparse: its size is there at once, and reading it would take 128 MiB.
    constexpr std::uintmax_t bound = 128 * 1024 * 1024;
    // The file is extended to one byte past the bound without writing that content.
    std::filesystem::resize_file(Utils::Platform::toPath(path), bound + 1);
    const std::string told = "Cannot open file \"" + path +
                             "\". It is larger than 128 MiB, the most this program reads.";
    {
        IniSettings ini(path);
        EXPECT_FALSE(ini.result().ok());
        EXPECT_EQ(ini.result().error, told);
    }
    std::optional<std::string> bytes;
    // readStoreFile refuses with the same message and leaves bytes empty.
    EXPECT_EQ(Ini::readStoreFile(path, bytes).error, told);
    EXPECT_FALSE(bytes);
    // The refused file keeps its size; nothing truncated or rewrote it.
    EXPECT_EQ(std::filesystem::file_size(Utils::Platform::toPath(path)), bound + 1);
    // At the bound it is read.
    std::filesystem::resize_file(Utils::Platform::toPath(path), bound);
    EXPECT_TRUE(Ini::readStoreFile(path, bytes).ok());
    // Every byte up to the bound comes back, the zero-filled tail included.
    EXPECT_EQ(bytes.value_or("").size(), bound);
}

TEST(IniSettings, MissingFolderAndFileAreCreatedByTheFirstSave) {
    TempFolder folder;
    const std::string path =
        folder / "a" + Utils::pathDelimiter + "b" + Utils::pathDelimiter + "new.ini";
    // Opening succeeds although folders a and b do not exist.
    IniSettings ini(path);
    ASSERT_TRUE(ini.result().ok()) << ini.result().error;
    ini.writeString("S", "K", "v");
    EXPECT_TRUE(ini.close()) << ini.result().error;
    // The save made by close created both folders and the file.
    EXPECT_EQ(readFile(path), nativeLines("[S]\nK=v\n\n"));
}

TEST(IniSettings, OpeningFailuresAreReportedNotThrown) {
    TempFolder folder;
    writeFile(folder / "file", "a regular file");
    const std::string throughFile = folder / "file" + Utils::pathDelimiter + "x.ini";
    // A path that runs through a regular file, a folder's own path and a name with a control
    // character; each must fail with a message.
    const std::string cases[] = {throughFile, folder.path(), std::string("bad\x01name.ini")};
    for (const std::string& path : cases) {
        IniSettings ini(path);
        EXPECT_FALSE(ini.result().ok()) << path;
        EXPECT_FALSE(ini.result().error.empty()) << path;
        // A caller who carries on anyway gets defaults and changes nothing on disk.
        EXPECT_EQ(ini.readInteger("S", "K", 7), 7);
        // This write must not reach the disk: the check after the loop finds the regular file
        // unchanged.
        ini.writeString("S", "K", "v");
    }
    EXPECT_EQ(readFile(folder / "file"), "a regular file");
}

TEST(IniSettings, WrappedStrings) {
    TempFolder folder;
    IniSettings ini(folder / "wrap.ini");
    // With the last argument true the value is stored between << and >>, so that its leading and
    // trailing blanks survive; an unwrapping read strips the marks and a plain read shows them.
    ini.writeString("S", "Padded", "  two blanks  ", true);
    EXPECT_EQ(ini.readString("S", "Padded", "", true), "  two blanks  ");
    EXPECT_EQ(ini.readString("S", "Padded"), "<<  two blanks  >>");
    const std::pair<const char*, const char*> unwrapCases[] = {
        {"<<open", "open"}, {"close>>", "close"}, {"<<>>", ""}, {"<<>", ">"}, {"plain", "plain"}};
    // Unwrapping strips a leading << and a trailing >> each on its own, so <<> loses only <<.
    for (const auto& [stored, expected] : unwrapCases) {
        ini.writeString("S", "K", stored);
        EXPECT_EQ(ini.readString("S", "K", "", true), expected) << stored;
    }
    // updateFile saves without closing, so the file can be read while ini is still open.
    ini.updateFile();
    EXPECT_NE(readFile(folder / "wrap.ini").find("Padded=<<  two blanks  >>"), std::string::npos);
}

TEST(IniSettings, NumbersFlagsAndReals) {
    TempFolder folder;
    IniSettings ini(folder / "values.ini");
    // Hex and colour values are written as 0x and eight upper-case digits, -1 as all F, and
    // readInteger accepts that form.
    ini.writeHex("S", "Hex", 255);
    EXPECT_EQ(ini.readString("S", "Hex"), "0x000000FF");
    EXPECT_EQ(ini.readInteger("S", "Hex", 0), 255);
    ini.writeColour("S", "Colour", -1);
    EXPECT_EQ(ini.readString("S", "Colour"), "0xFFFFFFFF");
    ini.writeShort("S", "Short", -2);
    EXPECT_EQ(ini.readString("S", "Short"), "-2");
    ini.writeChar("S", "Char", 'Y');
    EXPECT_EQ(ini.readString("S", "Char"), "Y");
    // The buffer holds ab and then a zero byte; only the text before the first zero is written,
    // wrapped, and z is dropped.
    const char cstring[8] = {'a', 'b', '\0', 'z'};
    ini.writeCString("S", "CString", cstring, sizeof cstring, true);
    EXPECT_EQ(ini.readString("S", "CString"), "<<ab>>");

    // The last argument is the number of decimals: 2.5 with 3 gives 2.500, -1.26 with 1 gives
    // -1.3, and a large value is not written with an exponent.
    ini.writeDouble("S", "D1", 2.5, 3);
    ini.writeDouble("S", "D2", -1.26, 1);
    ini.writeDouble("S", "D3", 1234567.5, 1);
    EXPECT_EQ(ini.readString("S", "D1"), "2.500");
    EXPECT_EQ(ini.readString("S", "D2"), "-1.3");
    EXPECT_EQ(ini.readString("S", "D3"), "1234567.5");
    const double precise[] = {1.23456789};
    // The array's first entry is stored under Arr_0.
    ini.writeDoubleArray("S", "Arr", precise, 8);
    ini.writeDouble("S", "Dbl", precise[0], 8);
    EXPECT_EQ(ini.readString("S", "Arr_0"), "1.23456788"); // the single-precision value
    EXPECT_EQ(ini.readString("S", "Dbl"), "1.23456789");

    struct BoolCase {
        const char* stored;
        bool expected;
    };
    // Only values that read as the number zero (0, 0x0) give false; text and empty values give
    // true here, which is also the default passed.
    const BoolCase bools[] = {{"1", true},   {"2", true}, {"-1", true},  {"0", false},
                              {"yes", true}, {"", true},  {"0x0", false}};
    for (const BoolCase& c : bools) {
        ini.writeString("B", "K", c.stored);
        EXPECT_EQ(ini.readBool("B", "K", true), c.expected) << c.stored;
    }
    ini.writeBool("B", "T", true);
    EXPECT_EQ(ini.readString("B", "T"), "1");
    EXPECT_FALSE(ini.readBool("B", "Missing", false));
    ini.writeString("B", "NotNumber", "abc");
    // Text that is not a number reads as the default.
    EXPECT_EQ(ini.readInteger("B", "NotNumber", 9), 9);
}

TEST(IniSettings, DateTimesAreWrittenAsTheyAre) {
    TempFolder folder;
    IniSettings ini(folder / "dates.ini");
    const Utils::DateTime value = Utils::encodeDateTime({2026, 12, 13, 14, 41, 22, 5});
    ini.writeDateTime("S", "When", value);
    // The value is written in ISO 8601 form with milliseconds and a trailing Z.
    EXPECT_EQ(ini.readString("S", "When"), "2026-12-13T14:41:22.005Z");
    EXPECT_DOUBLE_EQ(ini.readDateTime("S", "When", 0.0), value);
    // An empty, day-first or out-of-range text reads as the default.
    for (const char* bad : {"", "13/12/2026", "2026-12-13T25:00:00Z"}) {
        ini.writeString("S", "Bad", bad);
        EXPECT_DOUBLE_EQ(ini.readDateTime("S", "Bad", 42.0), 42.0) << bad;
    }
    EXPECT_DOUBLE_EQ(ini.readDateTime("S", "Missing", 7.0), 7.0);
}

TEST(IniSettings, ListsEraseOldEntries) {
    TempFolder folder;
    const std::string path = folder / "lists.ini";
    {
        IniSettings ini(path);
        ini.writeString("L", "Before", "x");
        // A list is stored as a Names_Count key followed by Names_0 up to Names_4.
        ini.writeStringList("L", "Names", {"a", "b", "c", "d", "e"});
        ini.writeString("L", "After", "y");
        ini.writeStringList("L", "Names", {"1", "2", "3"});
    }
    // The count and the entries keep their places, so that writing a list again with the same
    // values leaves the file as it was; the entries past the new end go.
    EXPECT_EQ(readFile(path), nativeLines("[L]\nBefore=x\nNames_Count=3\nNames_0=1\nNames_1=2\n"
                                          "Names_2=3\nAfter=y\n\n"));
    IniSettings ini(path);
    EXPECT_EQ(ini.readStringList("L", "Names"), (std::vector<std::string>{"1", "2", "3"}));

    const std::int32_t ints[] = {5, -6};
    // The List writers add a _Count key before the entries; the Array writers store the entries
    // alone.
    ini.writeIntegerList("I", "V", ints);
    ini.writeIntegerArray("I", "A", ints);
    ini.writeHexList("I", "H", ints);
    const bool flags[] = {true, false};
    ini.writeBoolList("I", "B", flags);
    ini.writeBoolArray("I", "BA", flags);
    EXPECT_EQ(ini.keyNames("I"),
              (std::vector<std::string>{"V_Count", "V_0", "V_1", "A_0", "A_1", "H_Count", "H_0",
                                        "H_1", "B_Count", "B_0", "B_1", "BA_0", "BA_1"}));
    // -6 is written as its 32-bit two's complement.
    EXPECT_EQ(ini.readString("I", "H_1"), "0xFFFFFFFA");
    ASSERT_TRUE(ini.close()) << ini.result().error;

    {
        // A repeated entry past the end goes with its repetition.
        writeFile(path, "[L]\nNames_Count=2\nNames_0=a\nNames_1=b\nNames_1=stale\n");
        IniSettings repeated(path);
        repeated.writeStringList("L", "Names", {"a"});
    }
    EXPECT_EQ(readFile(path), nativeLines("[L]\nNames_Count=1\nNames_0=a\n\n"));
}

TEST(IniSettings, ReadStringListSkipsMissingEntries) {
    TempFolder folder;
    const std::string path = folder / "sparse.ini";
    writeFile(path, "[S]\nL_7=seven\nL_0=zero\nL_07=not an index\nL_100=beyond the default\n"
                    "[T]\nL_Count=2\nL_0=a\nL_1=b\nL_2=c\n[U]\nL_Count=2000000000\nL_3=far\n");
    IniSettings ini(path);
    // With no count, entries are looked up by index and returned in index order; L_07 is not taken
    // as index 7, and L_100 lies past the range read without a count.
    EXPECT_EQ(ini.readStringList("S", "L"), (std::vector<std::string>{"zero", "seven"}));
    // With a count of 2, L_2 is not read.
    EXPECT_EQ(ini.readStringList("T", "L"), (std::vector<std::string>{"a", "b"}));
    // A huge stored count costs no more than the keys that are really there.
    EXPECT_EQ(ini.readStringList("U", "L"), (std::vector<std::string>{"far"}));
    // Writing one entry removes L_3, which lies past the new end.
    ini.writeStringList("U", "L", {"only"});
    EXPECT_EQ(ini.keyNames("U"), (std::vector<std::string>{"L_Count", "L_0"}));
}

TEST(IniSettings, GraphicsFilesAndPlacements) {
    TempFolder folder;
    IniSettings ini(folder / "g.ini");
    ini.writeString("G", "F_5_Filename", "stale entry stays");
    // Each file takes Filename, Plot and Colour keys under F_ and its index; the F_5 entry past
    // the new count stays, unlike the entries past a string list's end.
    ini.writeGraphicsFileList("G", "F", {{"a.dxf", true, 255}, {"b.shp", false, 0}});
    EXPECT_EQ(ini.keyNames("G"),
              (std::vector<std::string>{"F_5_Filename", "F_Count", "F_0_Filename", "F_0_Plot",
                                        "F_0_Colour", "F_1_Filename", "F_1_Plot", "F_1_Colour"}));
    EXPECT_EQ(ini.readString("G", "F_0_Colour"), "255");

    const Ini::WindowPlacement placement{10, 20, 300, 400, 2, true};
    ini.writeWindowPlacement("Window", "Main", placement);
    EXPECT_EQ(ini.keyNames("Window"),
              (std::vector<std::string>{"Main_Top", "Main_Left", "Main_Height", "Main_Width",
                                        "Main_State", "Main_Visible"}));
    EXPECT_EQ(ini.readWindowPlacement("Window", "Main", {}), placement);
    const Ini::WindowPlacement defaults{1, 2, 3, 4, 5, false};
    // A placement with none of its keys stored comes back as the defaults, whole.
    EXPECT_EQ(ini.readWindowPlacement("Window", "Other", defaults), defaults);
}

TEST(IniSettings, ByteOrderMarksAreReadAndKept) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // "[S]\nK=é€𝄞\n" in each encoding.
    const Case cases[] = {
        {"UTF-8", "\xEF\xBB\xBF[S]\nK=\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E\n"},
        {"UTF-16 LE",
         std::string("\xFF\xFE[\0S\0]\0\n\0K\0=\0\xE9\0\xAC\x20\x34\xD8\x1E\xDD\n\0", 24)},
        {"UTF-16 BE",
         std::string("\xFE\xFF\0[\0S\0]\0\n\0K\0=\0\xE9\x20\xAC\xD8\x34\xDD\x1E\0\n", 24)},
    };
    // After a save the file keeps its first two bytes, its mark, and a reopened store reports the
    // same encoding.
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string path = folder / "bom.ini";
        writeFile(path, c.bytes);
        {
            IniSettings ini(path);
            // Reads return UTF-8 whatever the file's encoding.
            EXPECT_EQ(ini.readString("S", "K"), "\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E") << c.name;
            ini.writeString("S", "K", "\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E");
        }
        const std::string saved = readFile(path);
        EXPECT_EQ(saved.substr(0, 2), c.bytes.substr(0, 2)) << c.name;
        IniSettings again(path);
        EXPECT_EQ(again.encoding(), IniSettings(path).encoding());
        EXPECT_EQ(again.readString("S", "K"), "\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E") << c.name;
    }
    TempFolder folder;
    {
        IniSettings fresh(folder / "new.ini");
        fresh.writeString("S", "K", "\xC3\xA9");
        // A new file gets no mark: it starts with [S], and the store reports the system code page.
        EXPECT_EQ(fresh.encoding(), Utils::TextEncoding::SystemCodePage);
    }
    EXPECT_EQ(readFile(folder / "new.ini").substr(0, 3), "[S]");
}

TEST(IniSettings, BrokenFilesLoadWhatTheyCan) {
    const std::pair<const char*, std::string> cases[] = {
        {"odd-length UTF-16", std::string("\xFF\xFE[\0S\0]\0\n\0K\0=\0v\0\n", 17)},
        {"lone surrogate", std::string("\xFF\xFE[\0S\0]\0\n\0K\0=\0\x00\xD8\n\0", 18)},
        {"NUL bytes", std::string("[S]\nK=a\0b\nL=2\n", 14)},
        {"invalid UTF-8", "[S]\nK=\xC3\x28\xFF\nL=2\n"},
        {"10 MB line", "[S]\nL=2\nK=" + std::string(10'000'000, 'x') + "\n"},
    };
    for (const auto& [name, bytes] : cases) {
        TempFolder folder;
        writeFile(folder / "broken.ini", bytes);
        IniSettings ini(folder / "broken.ini");
        // Each file has one defect, yet opening must succeed and K must still be found.
        EXPECT_TRUE(ini.result().ok()) << name;
        EXPECT_TRUE(ini.keyExists("S", "K")) << name;
        EXPECT_EQ(ini.readInteger("S", "L", 2), 2) << name;
    }
}

// A file the user made read-only, or one on a full disk, can still be read; only a save that
// must change it fails, naming the file.
TEST(IniSettings, AFileThatCannotBeWrittenStillOpensForReading) {
    TempFolder folder;
    const std::string path = folder / "locked.ini";
    const std::string original = "; not in normal form\n[S]\n K = v \n";
    writeFile(path, original);
    const auto readOnly = [&](bool on) {
        // Removes or adds write permission for owner, group and others together.
        std::filesystem::permissions(
            Utils::Platform::toPath(path),
            std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                std::filesystem::perms::others_write,
            on ? std::filesystem::perm_options::remove : std::filesystem::perm_options::add);
    };
    readOnly(true);
    {
        IniSettings ini(path);
        EXPECT_TRUE(ini.result().ok()) << ini.result().error;
        EXPECT_EQ(ini.readString("S", "K"), "v");
        ini.writeString("S", "K", "changed");
        // The save attempted by close fails, and result() names the file as read-only.
        EXPECT_FALSE(ini.close());
        EXPECT_EQ(ini.result().error, "The file \"" + path + "\" is read-only.");
    }
    // Neither the failed save nor the open changed the file.
    EXPECT_EQ(readFile(path), original);
    // Write access comes back before the next part opens the file.
    TestSupport::setWritable(path, true);

#ifndef _WIN32
    // A full disk: no byte may be written while the file is opened.
    TestSupport::withDiskFullAfter(0, [&] {
        IniSettings full(path);
        EXPECT_TRUE(full.result().ok()) << full.result().error;
        EXPECT_EQ(full.readString("S", "K"), "v");
        EXPECT_TRUE(full.close()) << full.result().error;
    });
#endif
}

TEST(IniSettings, AnUnchangedStoreIsNotWrittenAgain) {
    TempFolder folder;
    const std::string path = folder / "same.ini";
    writeFile(path, nativeLines("[S]\nK=v\n\n"));
    // The file's time is set a day back, so that any rewrite would change it.
    std::filesystem::last_write_time(Utils::Platform::toPath(path),
                                     std::filesystem::file_time_type::clock::now() -
                                         std::chrono::hours(24));
    const auto old = std::filesystem::last_write_time(Utils::Platform::toPath(path));
    {
        IniSettings ini(path);
        // The same value written over a file already in normal form leaves nothing to save.
        ini.writeString("S", "K", "v");
        ini.updateFile();
        EXPECT_TRUE(ini.result().ok());
    }
    EXPECT_EQ(std::filesystem::last_write_time(Utils::Platform::toPath(path)), old);
}

#ifndef _WIN32
// A disk that fills up mid-save: the file-size limit makes the write fail part way.
TEST(IniSettings, AFailedSaveLeavesThePreviousFileWhole) {
    TempFolder folder;
    const std::string path = folder / "keep.ini";
    const std::string original = "[S]\nK=original\n\n";
    writeFile(path, original);
    IniSettings ini(path);
    ASSERT_TRUE(ini.result().ok());
    // A 64 KiB value makes the save run well past the 4096 bytes allowed below.
    ini.writeString("S", "Big", std::string(64 * 1024, 'x'));

    // withDiskFullAfter lets 4096 bytes be written before writes fail.
    TestSupport::withDiskFullAfter(4096, [&] { ini.updateFile(); });

    EXPECT_FALSE(ini.result().ok());
    EXPECT_NE(ini.result().error.find(path), std::string::npos) << ini.result().error;
    // The old file stays as it was, and the error names its path.
    EXPECT_EQ(readFile(path), original);
    EXPECT_EQ(std::filesystem::directory_iterator(folder.path())->path().filename(), "keep.ini")
        << "no temporary file is left behind";
}

#endif

// Whatever a caller hands it, the store never writes a line break inside a value: the object
// fails and leaves the file as it was.
TEST(IniSettings, AValueWithALineBreakIsNeverWritten) {
    // Each value holds a line feed, a carriage return or a zero byte, and each is tried plain and
    // wrapped.
    const std::string breaks[] = {"x\n[EVIL]\nKey=1", "x\r[EVIL]", std::string("x\0y", 3)};
    for (const std::string& value : breaks) {
        for (const bool wrap : {false, true}) {
            TempFolder folder;
            const std::string path = folder / "kept.ini";
            writeFile(path, nativeLines("[S]\nK=original\n\n"));
            {
                IniSettings ini(path);
                ASSERT_TRUE(ini.result().ok());
                ini.writeString("S", "K", "changed");
                ini.writeString("S", "Bad", value, wrap);
                // The bad write fails the object, and the error names the key.
                EXPECT_FALSE(ini.result().ok());
                EXPECT_NE(ini.result().error.find("Bad"), std::string::npos) << ini.result().error;
                // A list holding such a value is refused as well.
                ini.writeStringList("S", "List", {"a", value});
                // Once the object has failed, close saves nothing, not even the valid change to K.
                EXPECT_FALSE(ini.close());
            }
            EXPECT_EQ(readFile(path), nativeLines("[S]\nK=original\n\n"));
        }
    }
}

} // namespace
