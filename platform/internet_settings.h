#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Access types of the proxy information.
constexpr std::uint32_t proxy_access_preconfig = 0;  // the configuration decides (automatic)
constexpr std::uint32_t proxy_access_direct = 1;
constexpr std::uint32_t proxy_access_proxy = 3;

struct ProxyInfo {
    std::uint32_t access_type = proxy_access_direct;
    std::string proxy_server;  // "host:port", empty when none
    std::string proxy_bypass;  // entries separated by white space (query) or ";" (set)

    friend bool operator==(const ProxyInfo&, const ProxyInfo&) = default;
};

// The desktop's proxy settings for the current user.
class InternetSettings {
  public:
    virtual ~InternetSettings() = default;

    // None when the settings cannot be read.
    virtual std::optional<ProxyInfo> query_proxy() = 0;

    // Stores access type, server and bypass list. False when nothing was stored.
    virtual bool set_proxy(const ProxyInfo& info) = 0;

    // True when the settings come from where this program cannot change them (the environment
    // of the session), so that an exception can only be added by hand.
    virtual bool read_only() const { return false; }
};

}  // namespace platform
