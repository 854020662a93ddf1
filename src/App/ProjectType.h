#ifndef TALLYPORT_APP_PROJECTTYPE_H
#define TALLYPORT_APP_PROJECTTYPE_H

// The master project's type: a code 0 to 21 naming the survey's navigation or positioning
// system.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace App {

using ProjectType = std::int32_t;

inline constexpr int projectTypeCount = 22;

// The name of a code; empty for any other code.
std::string projectTypeName(ProjectType type);
// The code of a name, in any case; none when no name matches.
std::optional<ProjectType> projectTypeOfName(std::string_view name);

// The order in which lists offer the types.
inline constexpr std::array<ProjectType, projectTypeCount> projectTypeDisplayOrder = {
    0, 4, 1, 2, 9, 3, 5, 6, 8, 7, 16, 17, 10, 12, 11, 18, 19, 13, 14, 15, 20, 21};

bool isObsSourceType(ProjectType type);
bool isObsReceiverType(ProjectType type);

} // namespace App

#endif
