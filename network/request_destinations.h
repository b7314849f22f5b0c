#pragma once

#include <cstdint>
#include <vector>

namespace Network {

// Where one adapter's discovery request goes, in host byte order. With all_networks that is
// 255.255.255.255 alone. Otherwise it is the broadcast address of the address's /24 network,
// whatever the mask; and when the mask is another one, also the adapter's own subnet broadcast
// (address OR NOT mask), so that a wider or narrower network is searched as well. An adapter
// without address or mask, or with a single-address mask, gets the /24 address only.
std::vector<std::uint32_t> request_destinations(std::uint32_t address, std::uint32_t mask,
                                                bool all_networks);

}  // namespace Network
