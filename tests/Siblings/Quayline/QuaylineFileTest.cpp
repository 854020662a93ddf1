/*
 * Supplies the Quayline case to the parameterised SiblingFileTest suite. The file is expected
 * under Project in the program folder, with the slash in "A/B" turned into an underscore.
 */
#include "SiblingFileTests.h"

namespace TestSupport {
namespace {

const SiblingFile file{.sibling = SiblingNumber::Quayline,
                       .fixture = "Quayline/A_B.qlproj",
                       .path = "Quayline/Project/A_B.qlproj",
                       .sample = [](ProjectParms& p, const TempFolder& temp) {
                           App::setProjectDetails(p, "A/B", 20, temp / "Survey");
                           p.quayline.spsLineNumStart = 3;
                           p.quayline.spsLineNumLength = 8;
                       }};

INSTANTIATE_TEST_SUITE_P(Quayline, SiblingFileTest, ::testing::Values(file));

} // namespace
} // namespace TestSupport
