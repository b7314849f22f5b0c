#pragma once

#include "platform/internet_settings.h"

namespace platform {

// GNOME's proxy settings (schema org.gnome.system.proxy), read and written through GIO's
// GSettings. Mode none, manual and auto are the access types direct, proxy and preconfigured; the
// server is the HTTP proxy's host and port; ignore-hosts is the bypass list. The server is not
// written: a set that would change it fails.
//
// The bypass text holds the entries split at white space and ';', which entries of GNOME's list
// may hold themselves, so a set keeps each entry of the list as it is, byte for byte, when the
// text still holds all of its parts, and an entry equal to the server always (the bypass logic
// leaves that one out of its text); the text's parts that no kept entry accounts for are the new
// entries, written first.
class GsettingsInternetSettings final : public InternetSettings {
  public:
    // Whether the desktop has the proxy schemas, so that this backend can be used.
    static bool available();

    std::optional<ProxyInfo> query_proxy() override;
    bool set_proxy(const ProxyInfo& info) override;
};

}  // namespace platform
