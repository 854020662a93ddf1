#ifndef TALLYPORT_SIBLINGS_MERIDALE_PROJECTSECTION_H
#define TALLYPORT_SIBLINGS_MERIDALE_PROJECTSECTION_H

#include <cstdint>
#include <string>

namespace Siblings::Meridale {

// The fifteen setting groups of a Meridale project file, in file order.
enum class ProjectSection : std::int32_t {
    General = 0,
    Geodetic = 1,
    BinningGrid = 2,
    Vessel = 3,
    Geometry = 4,
    OBN = 5,
    ShotPoints = 6,
    SurveyOffset = 7,
    LineName = 8,
    PxHeader = 9,
    GeneralInfo = 10,
    Import = 11,
    Output = 12,
    Map = 13,
    PlotEdit = 14,
};

// "General", "Binning Grid", ...; empty for a number outside the fifteen.
std::string projectSectionName(ProjectSection section);

// The display name in upper case with blanks as "_"; from version 2 on the version number and
// "_" go in front, so that each version of a project keeps its own settings (3_GENERAL).
std::string meridaleSectionName(std::int32_t version, ProjectSection section);

} // namespace Siblings::Meridale

#endif
