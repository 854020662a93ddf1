/*
 * Builds the shared table of input-rule cases: each gives a case name, a section, a key and a raw
 * value, whether the value is accepted and, if so, the text it is stored as. Paths in the cases
 * are built on the caller's absolute folder with the platform delimiter, and cases for the
 * platform's own path forms and code page are appended after the common table.
 */
#include "InputRuleCases.h"

#include "Utils/Platform.h"

#include <string_view>

namespace TestSupport {

namespace {

// Concatenates text the given number of times; a zero or negative count gives an empty string.
std::string repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

} // namespace

// absoluteFolder must be absolute, since the cases built on it expect acceptance while a relative
// folder is expected to fail.
std::vector<InputRuleCase> inputRuleCases(const std::string& absoluteFolder) {
    const std::string a = absoluteFolder;
    const std::string sep(1, Utils::pathDelimiter);
    // trail is the base for cases in which trailing delimiters and blanks are stripped, so trail +
    // sep + sep + " " is stored as trail.
    const std::string trail = a + sep + "Trail";
    // The name limit counts bytes: 243 bytes pass and 244 fail, and 122 copies of a two-byte UTF-8
    // letter make 244 bytes and fail too. Device names fail with an extension and in lower case,
    // while CONSOLE, which only begins like one, passes. An empty folder is accepted as not set.
    std::vector<InputRuleCase> cases = {
        {"plain name", "PROJECT", "Name", "North Sea 3D", true, "North Sea 3D"},
        {"name with blanks around", "PROJECT", "Name", "  North  ", true, "North"},
        {"name of file-name characters", "PROJECT", "Name", "Line/01: test*?", true,
         "Line/01: test*?"},
        {"empty name", "PROJECT", "Name", "", false, {}},
        {"blank name", "PROJECT", "Name", "   ", false, {}},
        {"name with a line feed", "PROJECT", "Name", "A\n[EVIL]", false, {}},
        {"name with a carriage return", "PROJECT", "Name", "A\rB", false, {}},
        {"name with a NUL", "PROJECT", "Name", std::string("A\0B", 3), false, {}, false},
        {"absolute folder", "PROJECT", "Folder", a + sep + "x", true, a + sep + "x"},
        {"relative folder", "PROJECT", "Folder", "relproj", false, {}},
        {"trailing delimiter", "PROJECT", "Folder", trail + sep, true, trail},
        {"trailing delimiter and blank", "PROJECT", "Folder", trail + sep + sep + " ", true, trail},
        {"blanks around", "PROJECT", "Folder", "  " + trail + "  ", true, trail},
        {"empty folder: not set", "PROJECT", "Folder", "", true, ""},
        {"folder with line breaks", "PROJECT", "Folder", trail + "\n[EVIL]\nKey=1", false, {}},
        {"absolute file", "CORRIE", "ScanReportFile", trail + sep + "scan.txt", true,
         trail + sep + "scan.txt"},
        {"relative file", "CORRIE", "ScanReportFile", "scan.txt", false, {}},
        {"file that is a folder", "CORRIE", "ScanReportFile", trail + sep, false, {}},
        {"whole number", "WENDLE", "CRSCode", " 23031 ", true, "23031"},
        {"number with letters", "WENDLE", "CRSCode", "12a", false, {}},
        {"number too large", "WENDLE", "CRSCode", "99999999999", false, {}},
        {"no number", "WENDLE", "CRSCode", "", false, {}},
        // A CRS code as EPSG writes it or as the number alone, kept as the number; 0 for none.
        {"EPSG code", "WENDLE", "CRSCode", "EPSG:25831", true, "25831"},
        {"no code", "WENDLE", "CRSCode", "0", true, "0"},
        {"code past the EPSG range", "WENDLE", "CRSCode", "123456789", false, {}},
        {"negative code", "WENDLE", "CRSCode", "-5", false, {}},
        // Each number in the range of what it means in the siblings' files.
        {"column", "QUAYLINE", "SPSLineNumStart", "7", true, "7"},
        {"negative column", "QUAYLINE", "SPSLineNumStart", "-5", false, {}},
        {"column 0", "HARROW", "SEQ_START", "0", false, {}},
        {"negative length", "QUAYLINE", "SPSLineNumLength", "-3", false, {}},
        {"length 0", "TILLARD", "SEQ_LEN", "0", false, {}},
        {"smallest number as a length", "HARROW", "SEQ_LEN", "-2147483648", false, {}},
        {"last type code", "PROJECT", "Type", "21", true, "21"},
        {"type code past the table", "PROJECT", "Type", "22", false, {}},
        {"negative type code", "PROJECT", "Type", "-1", false, {}},
        // Names that every platform's file names can hold.
        {"longest name", "PROJECT", "Name", std::string(243, 'n'), true, std::string(243, 'n')},
        {"name too long", "PROJECT", "Name", std::string(244, 'n'), false, {}},
        {"name too long in UTF-8", "PROJECT", "Name", repeated("\xC3\xA9", 122), false, {}},
        {"name with a tab", "PROJECT", "Name", "A\tB", false, {}},
        {"name that is an option", "PROJECT", "Name", "--config=x.ini", false, {}},
        {"name with a dash inside", "PROJECT", "Name", "North-Sea", true, "North-Sea"},
        {"device name", "PROJECT", "Name", "CON", false, {}},
        {"device name with an extension", "PROJECT", "Name", "CON.txt", false, {}},
        {"device name in lower case", "PROJECT", "Name", "nul.x", false, {}},
        {"port name", "PROJECT", "Name", "COM1.a", false, {}},
        {"console input name", "PROJECT", "Name", "CONIN$", false, {}},
        {"name that begins like a device", "PROJECT", "Name", "CONSOLE", true, "CONSOLE"},
    };
#ifdef _WIN32
    // The master project's file name and the settings are written in the ANSI code page.
    cases.push_back(
        {"name outside the code page", "PROJECT", "Name", "Star \xE2\x98\x85", false, {}});
    // A drive root keeps its backslash, unlike other folders, whose trailing delimiter is dropped.
    cases.push_back({"root of the drive", "PROJECT", "Folder", "C:\\", true, "C:\\"});
    // This path and the next both depend on the current drive or folder, one being rooted without
    // a drive and the other naming a drive without a root, and both fail.
    cases.push_back({"root of the current drive", "PROJECT", "Folder", "\\data", false, {}});
    cases.push_back({"drive-relative folder", "PROJECT", "Folder", "C:data", false, {}});
    // A share path loses its trailing backslash like any other folder.
    cases.push_back(
        {"share", "PROJECT", "Folder", "\\\\server\\share\\x\\", true, "\\\\server\\share\\x"});
    // A folder that holds a wildcard character fails.
    cases.push_back({"wildcard in a folder", "PROJECT", "Folder", a + "\\*", false, {}});
    // The siblings' files are written in the ANSI code page too.
    cases.push_back(
        {"folder outside the code page", "PROJECT", "Folder", a + "\\\xE2\x98\x85", false, {}});
    cases.push_back({"file outside the code page",
                     "CORRIE",
                     "ScanReportFile",
                     a + "\\\xE2\x98\x85.txt",
                     false,
                     {}});
    // UTF-8 letters that the ANSI code page holds are accepted and stored unchanged as UTF-8.
    cases.push_back({"folder in the code page", "PROJECT", "Folder", a + "\\\xC3\xA9t\xC3\xA9",
                     true, a + "\\\xC3\xA9t\xC3\xA9"});
#else
    // On other platforms no code page limits names, so non-ASCII UTF-8 passes unchanged.
    cases.push_back(
        {"name outside ASCII", "PROJECT", "Name", "Star \xE2\x98\x85", true, "Star \xE2\x98\x85"});
    cases.push_back({"root", "PROJECT", "Folder", "/", true, "/"});
    // A drive-letter path is not absolute here, so it fails.
    cases.push_back({"Windows folder", "PROJECT", "Folder", "C:\\data", false, {}});
    cases.push_back({"folder outside ASCII", "PROJECT", "Folder", a + "/\xE2\x98\x85", true,
                     a + "/\xE2\x98\x85"});
#endif
    return cases;
}

} // namespace TestSupport
