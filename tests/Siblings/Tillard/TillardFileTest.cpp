/*
 * Registers Tillard with the shared sibling file tests. Its sample project puts the survey and
 * Tillard project folders inside the test's temporary folder and sets seq.
 */
#include "SiblingFileTests.h"

namespace TestSupport {
namespace {

const SiblingFile file{.sibling = SiblingNumber::Tillard,
                       .fixture = "Tillard/default.prj",
                       .path = "Tillard/Project/Block 7.prj",
                       .sample = [](ProjectParms& p, const TempFolder& temp) {
                           p.details.name = "Block 7";
                           p.details.folder = temp / "Survey";
                           p.tillard.projectFolder = temp / "Survey";
                           p.tillard.seq = {2, 5, false, true, "2024-01-01"};
                       }};

INSTANTIATE_TEST_SUITE_P(Tillard, SiblingFileTest, ::testing::Values(file));

} // namespace
} // namespace TestSupport
