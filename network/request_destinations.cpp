#include "network/request_destinations.h"

namespace Network {

std::vector<std::uint32_t> request_destinations(std::uint32_t address, std::uint32_t mask,
                                                bool all_networks) {
    if (all_networks) {
        return {0xFFFFFFFFu};
    }
    std::vector<std::uint32_t> destinations{address | 0xFFu};
    const std::uint32_t subnet_broadcast = address | ~mask;
    if (address != 0 && mask != 0 && subnet_broadcast != address &&
        subnet_broadcast != destinations.front()) {
        destinations.push_back(subnet_broadcast);
    }
    return destinations;
}

}  // namespace Network
