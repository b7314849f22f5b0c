#pragma once

#include <string_view>
#include <vector>

#include "network/discovery_observer.h"

// Counts the requests a discovery run tried to send, so that an empty table can say why it is
// empty. Reset before each run.
class DiscoveryTally final : public Network::DiscoveryObserver {
  public:
    void reset() { requests_tried_ = 0; }

    void request_failed(const platform::NetworkAdapter&, std::uint32_t, RequestStep,
                        std::error_code) override {
        ++requests_tried_;
    }
    void adapter_probed(const platform::NetworkAdapter&, const std::vector<std::uint32_t>&,
                        const Network::ProbeCounts&) override {
        ++requests_tried_;
    }

    // The term an empty table shows: no adapter to search, or no scanner answered.
    std::string_view empty_table_term() const {
        return requests_tried_ == 0 ? "main_empty_no_adapter" : "main_empty_no_answer";
    }

  private:
    int requests_tried_ = 0;
};
