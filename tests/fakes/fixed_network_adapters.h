#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/network_adapters.h"

namespace platform {

// A fixed adapter list, or a failing query when built without one. Used by tests and by
// callers that must not look at the machine's real adapters.
class FixedNetworkAdapters final : public NetworkAdapters {
  public:
    FixedNetworkAdapters() = default;  // the query fails
    explicit FixedNetworkAdapters(std::vector<NetworkAdapter> list) : list_(std::move(list)) {}

    std::optional<std::vector<NetworkAdapter>> adapters() const override { return list_; }

  private:
    std::optional<std::vector<NetworkAdapter>> list_;
};

}  // namespace platform
