#ifndef TALLYPORT_SIBLINGS_MERIDALE_VESSELPARMS_H
#define TALLYPORT_SIBLINGS_MERIDALE_VESSELPARMS_H

#include <cstdint>
#include <vector>

namespace Siblings::Meridale {

struct SourceDefinition {
    std::int32_t id = 0;
    double x = 0.0;
    double y = 0.0;
};

struct StreamerDefinition {
    std::int32_t id = 0;
    std::int32_t numRx = 0;
    double x = 0.0;
    double y = 0.0;
};

// The vessel's sources and streamers. The two lists are not defaults of their own: the
// constructor lays them out from the default counts and separations below.
struct VesselParms {
    VesselParms();

    // Sources get the ids firstId, firstId + 1, ... and lie symmetrically about 0, the most
    // positive X first. The stored separation is truncated to whole metres.
    void setSourceLayout(std::int32_t count, std::int32_t firstId, double separation,
                         double yOffset);
    // Streamers are laid out like the sources, each with `rxPerStreamer` receivers.
    void setStreamerLayout(std::int32_t count, std::int32_t firstId, std::int32_t rxPerStreamer,
                           double separation, double yOffset);

    std::int32_t id = 1;
    std::int32_t dfltNumSources = 2;
    std::int32_t dfltSourceStartId = 1;
    std::int32_t dfltSourceSep = 50;
    double dfltSourceYOffset = 0.0;
    double rxInterval = 12.5;
    double streamerSep = 100.0;
    std::int32_t dfltNumStreamers = 1;
    std::int32_t dfltStreamerStartId = 1;
    std::int32_t dfltNumRxPerStreamer = 0;
    double dfltStreamerYOffset = 0.0;
    std::vector<SourceDefinition> sources;
    std::vector<StreamerDefinition> streamers;
};

} // namespace Siblings::Meridale

#endif
