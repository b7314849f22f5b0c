#pragma once

#include <string_view>

#include "network/discovery_observer.h"

// Counts the adapters a discovery run tried to probe, so that an empty table can say why it is
// empty. Reset before each run.
class DiscoveryTally final : public Network::DiscoveryObserver {
  public:
    void reset() { adapters_tried_ = 0; }

    void request_failed(const platform::NetworkAdapter&, std::uint32_t, RequestStep,
                        std::error_code) override {
        ++adapters_tried_;
    }
    void adapter_probed(const platform::NetworkAdapter&, std::uint32_t,
                        const Network::ProbeCounts&) override {
        ++adapters_tried_;
    }

    // The term an empty table shows: no adapter to search, or no scanner answered.
    std::string_view empty_table_term() const {
        return adapters_tried_ == 0 ? "main_empty_no_adapter" : "main_empty_no_answer";
    }

  private:
    int adapters_tried_ = 0;
};
