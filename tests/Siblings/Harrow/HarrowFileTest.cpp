#include "SiblingFileTests.h"

namespace TestSupport {
namespace {

// A numbering whose time flag and start date the file leaves out.
const SiblingFile file{.sibling = SiblingNumber::Harrow,
                       .fixture = "Harrow/new_project.prj",
                       .path = "Harrow/Project/Survey 1.prj",
                       .keepsBakCopy = true,
                       .sample = [](ProjectParms& p, const TempFolder& temp) {
                           p.details.name = "Survey 1";
                           p.details.folder = temp / "Survey";
                           p.harrow.projectFolder = temp / "Survey";
                           p.harrow.seq = {2, 4, false, true, "2024-05-01"};
                       }};

INSTANTIATE_TEST_SUITE_P(Harrow, SiblingFileTest, ::testing::Values(file));

} // namespace
} // namespace TestSupport
