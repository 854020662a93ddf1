/*
 * Lays out a vessel's sources and streamers side by side about X = 0 from a count, a first id and
 * a separation. The constructor applies this to the default values so that the lists match them.
 */
#include "Siblings/Meridale/VesselParms.h"

namespace Siblings::Meridale {

namespace {

// X of entry `index` of `count` entries `separation` apart, centred on 0, largest first.
double symmetricOffset(std::int32_t count, double separation, std::int32_t index) {
    // For count 2 and separation 50, index 0 gives 25 and index 1 gives -25. Count 3 at 100 gives
    // 100, 0 and -100.
    return (count - 1) * separation / 2.0 - separation * index;
}

} // namespace

VesselParms::VesselParms() {
    setSourceLayout(dfltNumSources, dfltSourceStartId, dfltSourceSep, dfltSourceYOffset);
    setStreamerLayout(dfltNumStreamers, dfltStreamerStartId, dfltNumRxPerStreamer, streamerSep,
                      dfltStreamerYOffset);
}

void VesselParms::setSourceLayout(std::int32_t count, std::int32_t firstId, double separation,
                                  double yOffset) {
    dfltNumSources = count;
    dfltSourceStartId = firstId;
    // Only the stored default is truncated, and the laid-out X values below use the full
    // separation.
    dfltSourceSep = static_cast<std::int32_t>(separation);
    dfltSourceYOffset = yOffset;
    // The list is rebuilt from scratch, so a count of 0 or less leaves it empty.
    sources.clear();
    for (std::int32_t i = 0; i < count; ++i)
        sources.push_back({firstId + i, symmetricOffset(count, separation, i), yOffset});
}

void VesselParms::setStreamerLayout(std::int32_t count, std::int32_t firstId,
                                    std::int32_t rxPerStreamer, double separation, double yOffset) {
    dfltNumStreamers = count;
    dfltStreamerStartId = firstId;
    dfltNumRxPerStreamer = rxPerStreamer;
    streamerSep = separation;
    dfltStreamerYOffset = yOffset;
    streamers.clear();
    for (std::int32_t i = 0; i < count; ++i)
        streamers.push_back(
            {firstId + i, rxPerStreamer, symmetricOffset(count, separation, i), yOffset});
}

} // namespace Siblings::Meridale
