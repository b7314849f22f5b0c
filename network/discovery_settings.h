#pragma once

#include <chrono>
#include <cstdint>

#include "network/discovery_datagrams.h"

namespace Network {

// How a discovery run talks to the devices. Programs keep the defaults but for the number of
// requests, which the user may set; tests move the port and shorten the time limit.
struct DiscoverySettings {
    std::uint16_t port = discovery_port;  // destination port of the requests
    // Longest time one adapter's receive loop may take, however steadily replies arrive.
    std::chrono::milliseconds adapter_limit{10000};
    // Requests sent to each destination, 150 ms apart: a device whose reply, or whose copy of
    // one request, is lost on the way answers another.
    int requests = default_discovery_requests;

    static constexpr int default_discovery_requests = 3;
    static constexpr int fewest_discovery_requests = 1;
    static constexpr int most_discovery_requests = 5;
};

}  // namespace Network
