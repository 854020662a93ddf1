/*
 * Tests the name tables and default records shared between siblings: output record names, QC type
 * names, a default QCParms, and how writeExdatParms writes an ExdatParms. Name lookups return an
 * empty string for any code without an entry. The write tests cover a store that opened and one
 * that failed to open.
 */
#include "Ini/IniSettings.h"
#include "Siblings/Shared/ExdatParms.h"
#include "Siblings/Shared/ExtractParms.h"
#include "Siblings/Shared/QCParms.h"
#include "Siblings/Shared/QCType.h"
#include "TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(OutputRecordName, NamesTheNineCodesAndNoOther) {
    // Codes 1 to 9 have names; 0, 10 and -1 all give an empty string.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, ""},
        {1, "Record Identifier"},
        {2, "Line Name"},
        {3, "Shotpoint Number"},
        {4, "Latitude, Longitude"},
        {5, "Easting, Northing"},
        {6, "Depth"},
        {7, "Tidal Reductions"},
        {8, "Day, Time"},
        {9, "Error Ellipses"},
        {10, ""},
        {-1, ""},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(
            Siblings::Shared::outputRecordName(static_cast<Siblings::Shared::OutputRecord>(code)),
            name)
            << code;
}

TEST(QCTypeName, CodesOutsideTheTableHaveNoName) {
    // The QC type table has gaps: 6 and 12 lie between named codes yet have no name, and 23 is
    // past the end.
    EXPECT_EQ(Siblings::Shared::qcTypeName(6), "");
    EXPECT_EQ(Siblings::Shared::qcTypeName(12), "");
    EXPECT_EQ(Siblings::Shared::qcTypeName(23), "");
    EXPECT_EQ(Siblings::Shared::qcTypeName(22), "Merge");
    EXPECT_EQ(Siblings::Shared::qcTypeName(3), "Strmr_Depth");
}

TEST(QCParms, ARecordOnItsOwnHasEveryQcKindOff) {
    // Every QC kind starts disabled, though integrity's strictFormatCheck starts true.
    const Siblings::Shared::QCParms qc;
    EXPECT_FALSE(qc.integrity.enabled);
    EXPECT_EQ(qc.integrity.formatChecking, 0);
    EXPECT_TRUE(qc.integrity.strictFormatCheck);
    EXPECT_FALSE(qc.offsets.enabled);
    EXPECT_FALSE(qc.nodes.enabled);
    EXPECT_EQ(qc.sortOptionsColumn, 0);
}

TEST(WriteExdatParms, WritesADefaultRecordWithItsWrappedTexts) {
    TestSupport::TempFolder temp;
    const std::string path = temp / "tide.ini";
    {
        Ini::IniSettings ini(path);
        ASSERT_TRUE(ini.result().ok());
        Siblings::Shared::writeExdatParms(ini, "TIDE_EXDAT", Siblings::Shared::ExdatParms());
    }
    // String fields are wrapped in << and >>, even when empty, and booleans are written as 0 or 1.
    // The section ends with a blank line. nativeLines adapts the expected line endings to the
    // platform.
    EXPECT_EQ(TestSupport::readFile(path),
              TestSupport::nativeLines("[TIDE_EXDAT]\n"
                                       "Type=0\n"
                                       "DataFilePath=<<>>\n"
                                       "Format=<<>>\n"
                                       "Delimited=0\n"
                                       "Delimiter=<<,>>\n"
                                       "StartRecord=1\n"
                                       "PolylineEndpointsOnly=1\n"
                                       "ColonAsDelimiter=0\n"
                                       "SHPDBLineNameField=<<LineName>>\n"
                                       "SHPDBFSPField=<<FSP>>\n"
                                       "SHPDBLSPField=<<LSP>>\n"
                                       "SHPDBSPField=<<SP>>\n"
                                       "\n"));
}

TEST(WriteExdatParms, AStoreThatFailedToOpenReceivesNothing) {
    TestSupport::TempFolder temp;
    TestSupport::writeFile(temp / "file", "x");
    // The path runs through a regular file, so the store cannot open and its result is not ok.
    Ini::IniSettings ini((temp / "file") + "/sub/tide.ini");
    ASSERT_FALSE(ini.result().ok());
    Siblings::Shared::writeExdatParms(ini, "TIDE_EXDAT", Siblings::Shared::ExdatParms());
    // The write is skipped, so the failed store holds no section.
    EXPECT_FALSE(ini.sectionExists("TIDE_EXDAT"));
}

} // namespace
