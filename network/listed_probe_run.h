#pragma once

#include <cstdint>
#include <vector>

#include "network/discovery_observer.h"
#include "network/discovery_settings.h"
#include "network/zenk_device.h"

namespace Network {

// What asking the probe addresses got.
struct ListedProbeOutcome {
    DiscoveryObserver::ProbeListCounts counts;
    std::vector<DeviceValues> replies;  // the accepted replies, in the order they arrived
};

// Sends the request to each address (network byte order) from one socket, as the system routes
// it, at most one a millisecond, and settings.requests times: each round after the other, a
// round starting at the earliest 150 ms after the one before. The replies are taken as they come,
// until none came for half a second after the last request, at the latest the adapter time limit
// after it. The duplicates are left to the one building the list.
ListedProbeOutcome run_listed_probe(const std::vector<std::uint32_t>& addresses,
                                    const DiscoverySettings& settings);

}  // namespace Network
