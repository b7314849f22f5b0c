#pragma once

namespace Network {
struct ZenkDevice;
}

// The dial-up and proxy warnings that the device checks ask before a web page is opened.
class WarningDialogs {
  public:
    virtual ~WarningDialogs() = default;

    // True to go on opening the device's web page.
    virtual bool show_dialup_warning(const Network::ZenkDevice& device) = 0;
    virtual bool show_proxy_warning(const Network::ZenkDevice& device) = 0;
};
