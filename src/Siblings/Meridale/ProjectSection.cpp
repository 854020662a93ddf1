/*
 * Maps ProjectSection values to their display names by indexing a table in enum order, and builds
 * the section names of a Meridale project file from those names.
 */
#include "Siblings/Meridale/ProjectSection.h"

#include "Utils/StringUtils.h"

#include <array>
#include <string_view>

namespace Siblings::Meridale {

namespace {

constexpr std::array<std::string_view, 15> sectionNames = {
    "General",      "Geodetic",    "Binning Grid",  "Vessel",    "Geometry",
    "OBN",          "Shot Points", "Survey Offset", "Line Name", "Px Header",
    "General Info", "Import",      "Output",        "Map",       "PlotEdit",
};

} // namespace

std::string projectSectionName(ProjectSection section) {
    const auto index = static_cast<std::int32_t>(section);
    // A value outside the table, which a cast can produce, returns an empty string instead of
    // reading past the table.
    if (index < 0 || index >= static_cast<std::int32_t>(sectionNames.size()))
        return {};
    return std::string(sectionNames[static_cast<std::size_t>(index)]);
}

std::string meridaleSectionName(std::int32_t version, ProjectSection section) {
    const std::string name =
        Utils::replaceChars(Utils::upperCase(projectSectionName(section)), " ", "_");
    // Version 1 and below get the bare name, for example BINNING_GRID, and version 3 gives
    // 3_BINNING_GRID.
    return version > 1 ? std::to_string(version) + "_" + name : name;
}

} // namespace Siblings::Meridale
