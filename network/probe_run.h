#pragma once

#include <chrono>
#include <cstdint>
#include <system_error>
#include <vector>

#include "network/adapter_probe.h"
#include "network/discovery_observer.h"
#include "network/discovery_settings.h"
#include "network/zenk_device.h"

namespace Network {

// Receive buffer of each adapter's socket: room for a thousand replies arriving at once. The
// kernel charges each 512-byte datagram with its overhead: about 1.3 KiB on loopback, up to
// 4 KiB from some network drivers.
inline constexpr int receive_buffer_bytes = 4 << 20;

// The wait for a further reply, started afresh after every datagram and every request.
inline constexpr std::chrono::milliseconds reply_wait{500};

// A request that could not be sent, or a socket that could not be had for it.
struct RequestFailure {
    std::uint32_t destination;  // network byte order
    DiscoveryObserver::RequestStep step;
    std::error_code reason;
};

// What one adapter's probe got.
struct ProbeOutcome {
    // The destinations its first request reached; empty when the adapter was not probed.
    std::vector<std::uint32_t> reached;
    std::vector<RequestFailure> failures;
    std::vector<DeviceValues> replies;  // the accepted replies, in the order they arrived
    ProbeCounts counts;                 // the duplicates are left to the one building the list
};

// Probes all adapters at the same time, each on its own socket and with its own clock: its
// requests go to its destinations, the first at once, the repeats 150 ms apart to the
// destinations the first one reached; its receive loop ends half a second after the last
// datagram received, at the earliest half a second after its last request, and at the latest
// at the adapter's time limit. With stop_at_first the first adapter probed decides: every probe
// ends at its first accepted reply, or when its loop ends without one. Gives one outcome per
// probe, in the probes' order.
std::vector<ProbeOutcome> run_probes(const std::vector<AdapterProbe>& probes,
                                     const DiscoverySettings& settings, bool stop_at_first);

}  // namespace Network
