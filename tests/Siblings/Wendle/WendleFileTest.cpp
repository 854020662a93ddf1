/*
 * Adds this sibling's file case to the shared SiblingFileTest suite: a fixture file, the path the
 * project is written to, the text that ends its summary, and a sample that sets the values the
 * fixture holds.
 */
#include "SiblingFileTests.h"

namespace TestSupport {
namespace {

const SiblingFile file{.sibling = SiblingNumber::Wendle,
                       .fixture = "Wendle/NorthSea3D.prj",
                       .path = "Wendle/Project/North Sea 3D.prj",
                       .summaryEnd = " \n\n",
                       .sample = [](ProjectParms& p, const TempFolder&) {
                           p.details.name = "North Sea 3D";
                           p.wendle.crsCode = 4326;
                           p.wendle.stationFile = "C:\\W\\stations.stn";
                           p.wendle.workFolder = "C:\\W";
                       }};

INSTANTIATE_TEST_SUITE_P(Wendle, SiblingFileTest, ::testing::Values(file));

} // namespace
} // namespace TestSupport
