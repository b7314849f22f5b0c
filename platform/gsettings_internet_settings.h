#pragma once

#include "platform/internet_settings.h"

namespace platform {

// GNOME's proxy settings (schema org.gnome.system.proxy), read and written with the gsettings
// command. Mode none, manual and auto are the access types direct, proxy and preconfigured; the
// server is the HTTP proxy's host and port; ignore-hosts is the bypass list. The server is not
// written: a set that would change it fails.
class GsettingsInternetSettings final : public InternetSettings {
  public:
    // Whether the desktop has the proxy schema, so that this backend can be used.
    static bool available();

    std::optional<ProxyInfo> query_proxy() override;
    bool set_proxy(const ProxyInfo& info) override;
};

}  // namespace platform
