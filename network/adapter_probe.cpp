#include "network/adapter_probe.h"

#include "network/ipv4_text.h"
#include "network/request_destinations.h"
#include "network/socket_headers.h"

namespace Network {

AdapterProbe broadcast_probe(const platform::NetworkAdapter& adapter, bool all_networks) {
    AdapterProbe probe{adapter, {}};
    for (const std::uint32_t destination :
         request_destinations(ntohl(address_from_text(adapter.ip_address)),
                              ntohl(address_from_text(adapter.ip_mask)), all_networks)) {
        probe.destinations.push_back(htonl(destination));
    }
    return probe;
}

}  // namespace Network
