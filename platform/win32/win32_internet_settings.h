#pragma once

#include "platform/internet_settings.h"
#include "platform/registry.h"

namespace platform {

// The current user's WinINet proxy settings, as the values of the Internet Settings key:
// ProxyEnable (REG_DWORD, not 0: the proxy is used), ProxyServer and ProxyOverride (the bypass
// list, entries separated by ";", given back separated by spaces). Access type "proxy" is
// ProxyEnable 1, "direct" ProxyEnable 0; a preconfigured (automatic) setting is no value of
// these, so setting it fails. Written through the registry, which announces the change to
// WinINet.
class Win32InternetSettings final : public InternetSettings {
  public:
    explicit Win32InternetSettings(Registry& registry) : registry_(registry) {}

    std::optional<ProxyInfo> query_proxy() override;
    bool set_proxy(const ProxyInfo& info) override;

  private:
    Registry& registry_;
};

}  // namespace platform
