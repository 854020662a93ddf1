/*
 * Registers Corrie's project file with the shared sibling file tests: the fixture file to compare
 * against, where the file lands under Corrie's program folder, and a sample that fills the project
 * name, Corrie's four folders and its scan report file.
 */
#include "SiblingFileTests.h"

namespace TestSupport {
namespace {

// Corrie's file holds its own sections and keys alone.
const SiblingFile file{.sibling = SiblingNumber::Corrie,
                       .fixture = "Corrie/new_project.prj",
                       .path = "Corrie/Project/Line A.prj",
                       .keepsForeignKeys = false,
                       .sample = [](ProjectParms& p, const TempFolder&) {
                           p.details.name = "Line A";
                           p.corrie.sourceFolder = "C:\\S\\SPS Source";
                           p.corrie.receiverFolder = "C:\\S\\SPS Receiver Postplot";
                           p.corrie.relationalFolder = "C:\\S\\SPS Relation";
                           p.corrie.auxiliaryFolder = "C:\\S\\SPS Auxiliary";
                           p.corrie.scanReportFile = "C:\\S\\Scan Reports\\scan_report.txt";
                       }};

INSTANTIATE_TEST_SUITE_P(Corrie, SiblingFileTest, ::testing::Values(file));

} // namespace
} // namespace TestSupport
