#include "InputRuleCases.h"

#include "Utils/Platform.h"

#include <string_view>

namespace TestSupport {

std::vector<InputRuleCase> inputRuleCases(const std::string& absoluteFolder) {
    const std::string a = absoluteFolder;
    const std::string sep(1, Utils::pathDelimiter);
    const std::string trail = a + sep + "Trail";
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
        {"number with a prefix", "WENDLE", "CRSCode", "EPSG:23031", false, {}},
        {"number too large", "WENDLE", "CRSCode", "99999999999", false, {}},
        {"no number", "WENDLE", "CRSCode", "", false, {}},
    };
#ifdef _WIN32
    // The master project's file name and the settings are written in the ANSI code page.
    cases.push_back(
        {"name outside the code page", "PROJECT", "Name", "Star \xE2\x98\x85", false, {}});
    cases.push_back({"root of the drive", "PROJECT", "Folder", "C:\\", true, "C:\\"});
    cases.push_back({"root of the current drive", "PROJECT", "Folder", "\\data", false, {}});
    cases.push_back({"drive-relative folder", "PROJECT", "Folder", "C:data", false, {}});
    cases.push_back(
        {"share", "PROJECT", "Folder", "\\\\server\\share\\x\\", true, "\\\\server\\share\\x"});
    cases.push_back({"wildcard in a folder", "PROJECT", "Folder", a + "\\*", false, {}});
#else
    cases.push_back(
        {"name outside ASCII", "PROJECT", "Name", "Star \xE2\x98\x85", true, "Star \xE2\x98\x85"});
    cases.push_back({"root", "PROJECT", "Folder", "/", true, "/"});
    cases.push_back({"Windows folder", "PROJECT", "Folder", "C:\\data", false, {}});
#endif
    return cases;
}

} // namespace TestSupport
