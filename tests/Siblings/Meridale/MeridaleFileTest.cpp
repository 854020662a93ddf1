/*
 * Supplies the Meridale case to the parameterised SiblingFileTest suite as one SiblingFile record:
 * a fixture name, the path the file is expected at, and a sample that fills the project parms.
 */
#include "SiblingFileTests.h"

namespace TestSupport {
namespace {

// The project's type and folder do not reach the file.
const SiblingFile file{.sibling = SiblingNumber::Meridale,
                       .fixture = "Meridale/default.mdprj",
                       .path = "Meridale Projects/North Sea 3D/North Sea 3D.mdprj",
                       .sample = [](ProjectParms& p, const TempFolder& temp) {
                           p.details.name = "North Sea 3D";
                           p.details.type = 4;
                           p.details.folder = temp / "Survey";
                           // The expected path begins with this master folder, then a folder named
                           // after the project, then the project file itself.
                           p.meridale.masterProjectFolder = temp / "Meridale Projects";
                       }};

// The suite runs once, with only this single record.
INSTANTIATE_TEST_SUITE_P(Meridale, SiblingFileTest, ::testing::Values(file));

} // namespace
} // namespace TestSupport
