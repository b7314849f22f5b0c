#pragma once

#include <cstddef>
#include <cstdint>
#include <system_error>
#include <vector>

#include "platform/network_adapters.h"

namespace Network {

// What one adapter's receive loop saw.
struct ProbeCounts {
    int requests = 0;    // requests sent to each destination
    int datagrams = 0;   // every datagram received
    int malformed = 0;   // refused: wrong length or magic
    int duplicates = 0;  // the same device as one already listed
};

// Watches a discovery run, for diagnostics; the run's behaviour does not depend on it. Every
// operation has an empty default, so an observer overrides only what it reports.
class DiscoveryObserver {
  public:
    virtual ~DiscoveryObserver() = default;

    // The adapter list could not be read: nothing is probed.
    virtual void adapters_unavailable() {}
    // The adapter's description contains none of the filter texts.
    virtual void adapter_filtered_out(const platform::NetworkAdapter& /*adapter*/) {}

    // Which step of sending the request failed.
    enum class RequestStep { open_socket, enable_broadcast, send };
    // The request could not be sent on the adapter, which is then skipped.
    virtual void request_failed(const platform::NetworkAdapter& /*adapter*/,
                                std::uint32_t /*destination*/, RequestStep /*step*/,
                                std::error_code /*reason*/) {}
    // The adapter was probed at the destinations (network byte order) its request reached, and
    // its receive loop ended.
    virtual void adapter_probed(const platform::NetworkAdapter& /*adapter*/,
                                const std::vector<std::uint32_t>& /*destinations*/,
                                const ProbeCounts& /*counts*/) {}

    // What sending the request to the probe addresses came to.
    struct ProbeListCounts {
        std::size_t listed = 0;          // addresses in the list
        std::size_t sent = 0;            // requests sent
        std::uint32_t first_failed = 0;  // network byte order; when sent < listed
        std::error_code first_reason;    // why the first request that failed did
        ProbeCounts replies;
    };
    // The probe addresses were sent the request, and no further reply came.
    virtual void addresses_probed(const ProbeListCounts& /*counts*/) {}
};

}  // namespace Network
