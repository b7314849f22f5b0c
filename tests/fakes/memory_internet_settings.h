#pragma once

#include <optional>
#include <vector>

#include "platform/internet_settings.h"

namespace platform {

// Proxy settings held in memory, for tests. `proxy` none makes the query fail; `set_succeeds`
// false makes every set fail. Every set request is recorded.
class MemoryInternetSettings final : public InternetSettings {
  public:
    std::optional<ProxyInfo> proxy = ProxyInfo{};
    bool set_succeeds = true;
    bool is_read_only = false;
    std::vector<ProxyInfo> set_requests;

    std::optional<ProxyInfo> query_proxy() override { return proxy; }

    bool set_proxy(const ProxyInfo& info) override {
        set_requests.push_back(info);
        if (set_succeeds) {
            proxy = info;
        }
        return set_succeeds;
    }

    bool read_only() const override { return is_read_only; }
};

}  // namespace platform
