#pragma once

#include "platform/internet_settings.h"

namespace platform {

// The proxy named by the environment (http_proxy, no_proxy or their upper-case forms), for
// desktops without a proxy schema. Read-only: setting always fails.
class EnvironmentInternetSettings final : public InternetSettings {
  public:
    std::optional<ProxyInfo> query_proxy() override;
    bool set_proxy(const ProxyInfo& info) override;
    bool read_only() const override { return true; }
};

}  // namespace platform
