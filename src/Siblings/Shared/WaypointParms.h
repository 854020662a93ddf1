#ifndef TALLYPORT_SIBLINGS_SHARED_WAYPOINTPARMS_H
#define TALLYPORT_SIBLINGS_SHARED_WAYPOINTPARMS_H

#include <cstdint>
#include <vector>

namespace Siblings::Shared {

// One waypoint of a P1 file. Its contents are Harrow's own; this program never fills one.
struct P1Waypoint {};

// Which waypoints a QC run uses. Only the mode is stored in a project file.
struct WaypointParms {
    std::int32_t mode = 1;
    std::vector<P1Waypoint> waypoints;
};

} // namespace Siblings::Shared

#endif
