/*
 * Registers the Larchet case with the shared SiblingFileTest: the fixture file to match, the path
 * to write, and the project fields the sample sets.
 */
#include "SiblingFileTests.h"

namespace TestSupport {
namespace {

// An empty folder is written as an empty key.
const SiblingFile file{.sibling = SiblingNumber::Larchet,
                       .fixture = "Larchet/NorthSea3D.lkp",
                       .path = "Larchet/Project/North Sea 3D.lkp",
                       .sample = [](ProjectParms& p, const TempFolder&) {
                           p.details.name = "North Sea 3D";
                           p.larchet.sourcePingerSpsFolder = "D:\\NS3D\\SPS Source";
                           p.larchet.acousticDataFileFolder = "D:\\NS3D\\Acoustic";
                           p.larchet.receiverPreplotSpsFolder = "D:\\NS3D\\SPS Preplot";
                           p.larchet.receiverPostplotSpsFolder = "";
                       }};

// One value, so the parameterised suite runs once, under the Larchet prefix.
INSTANTIATE_TEST_SUITE_P(Larchet, SiblingFileTest, ::testing::Values(file));

} // namespace
} // namespace TestSupport
