/*
 * Registers Thornet with the shared sibling file tests. It gives its fixture, the path its file is
 * written to, the text its summary ends with, and a setter for its sample project.
 */
#include "SiblingFileTests.h"

namespace TestSupport {
namespace {

const SiblingFile file{.sibling = SiblingNumber::Thornet,
                       .fixture = "Thornet/NorthSea3D.tqp",
                       .path = "Thornet/Project/North Sea 3D.tqp",
                       .summaryEnd = " \n\n",
                       .sample = [](ProjectParms& p, const TempFolder&) {
                           p.details.name = "North Sea 3D";
                           p.thornet.segyFolder = "D:\\NS3D\\SEGY";
                           p.thornet.outputFolder = "D:\\NS3D\\Thornet Output";
                       }};

INSTANTIATE_TEST_SUITE_P(Thornet, SiblingFileTest, ::testing::Values(file));

} // namespace
} // namespace TestSupport
