#pragma once

#include <cstdint>
#include <vector>

#include "platform/network_adapters.h"

namespace Network {

// One adapter's share of a discovery run: the adapter, whose socket the replies arrive on, and
// the destinations its requests go to.
struct AdapterProbe {
    platform::NetworkAdapter adapter;
    std::vector<std::uint32_t> destinations;  // network byte order, in sending order
};

// The adapter probed at its broadcast destinations (request_destinations of its address and mask).
AdapterProbe broadcast_probe(const platform::NetworkAdapter& adapter, bool all_networks);

}  // namespace Network
