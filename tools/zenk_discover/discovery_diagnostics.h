#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "network/discovery_observer.h"

// Tells on a stream, line by line, why a discovery run found nothing: the adapter list that
// could not be read, each request that could not be sent, and at the end that no adapter was
// probed and why. Verbose, it also names each adapter probed or left out by the filter, with the
// number of requests sent and the numbers of datagrams, malformed replies and duplicates that
// came. Of the listed addresses (--probe) it tells the requests that could not be sent, verbose
// also the replies.
class DiscoveryDiagnostics : public Network::DiscoveryObserver {
  public:
    DiscoveryDiagnostics(std::ostream& out, std::string program, std::uint16_t port, bool verbose);

    void adapters_unavailable() override;
    void adapter_filtered_out(const platform::NetworkAdapter& adapter) override;
    void request_failed(const platform::NetworkAdapter& adapter, std::uint32_t destination,
                        RequestStep step, std::error_code reason) override;
    void adapter_probed(const platform::NetworkAdapter& adapter,
                        const std::vector<std::uint32_t>& destinations,
                        const Network::ProbeCounts& counts) override;
    void addresses_probed(const ProbeListCounts& counts) override;

    // After the run: says why, when nothing was probed (no adapter, no listed address), and
    // gives whether something was.
    bool finish();

  private:
    void line(const std::string& text);

    std::ostream& out_;
    std::string program_;
    std::uint16_t port_;
    bool verbose_;
    bool unavailable_ = false;
    int filtered_out_ = 0;
    int failed_ = 0;
    int probed_ = 0;
    bool addresses_probed_ = false;
};
