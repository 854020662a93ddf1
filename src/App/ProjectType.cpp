/*
 * Maps project type codes to their display names and back, a code being its name's position in
 * typeNames, and tells which codes are OBS source or OBS receiver types.
 */
#include "App/ProjectType.h"

#include "Utils/StringUtils.h"

#include <algorithm>
#include <string_view>

namespace App {

namespace {

// Each name's index is its code, so inserting or reordering entries changes what every stored
// project type means.
constexpr std::array<std::string_view, projectTypeCount> typeNames = {
    "SPECTRA/ORCA",
    "TRINAV",
    "QMARINE",
    "GIN2000",
    "SEAPRONAV",
    "NAVIPAC",
    "STARFIX",
    "GATOR OBS RECEIVER",
    "GATOR OBS SOURCE",
    "TRIGGERFISH",
    "TRIGGERFISH OBS RECEIVER",
    "Q-SEABED OBS RECEIVER",
    "SEAPRONAV OBS SOURCE",
    "P-CABLE COMPASS",
    "TRIGGERFISH P-CABLE CATENARY",
    "WISDOM",
    "GATOR ROV",
    "TRIGGERFISH OBS SOURCE",
    "DOLPHIN OBS SOURCE",
    "DOLPHIN OBS RECEIVER",
    "ORCA P-CABLE",
    "QINSY ROV"};

} // namespace

std::string projectTypeName(ProjectType type) {
    // Negative codes and codes of projectTypeCount or more give the empty text instead of reading
    // past the array.
    if (type < 0 || type >= projectTypeCount)
        return {};
    return std::string(typeNames[static_cast<size_t>(type)]);
}

std::optional<ProjectType> projectTypeOfName(std::string_view name) {
    const auto it = std::find_if(typeNames.begin(), typeNames.end(), [name](std::string_view type) {
        return Utils::equalsIgnoreCase(type, name);
    });
    if (it == typeNames.end())
        return std::nullopt;
    return static_cast<ProjectType>(it - typeNames.begin());
}

bool isObsSourceType(ProjectType type) {
    return type == 8 || type == 12 || type == 17 || type == 18;
}

bool isObsReceiverType(ProjectType type) {
    return type == 7 || type == 10 || type == 11 || type == 19;
}

} // namespace App
