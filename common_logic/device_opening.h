#pragma once

#include <string>
#include <string_view>

#include "platform/internet_settings.h"
#include "platform/registry.h"
#include "platform/shell.h"

namespace Network {
struct ZenkDevice;
}
namespace Language {
class Manager;
}
class WarningDialogs;
class OpenFailureNotice;
class ProxyBypassLedger;

// A device's services, as the bits of its services field.
enum class DeviceService { web_page = 0, telnet = 1, ftp = 2 };

// What opening a device needs beyond the device.
struct DeviceOpeningServices {
    platform::Shell& shell;
    platform::InternetSettings& internet_settings;
    platform::Registry& registry;  // the current user's automatic dial-up setting
    ProxyBypassLedger& bypassed;   // the addresses exempted from the proxy by this process
    WarningDialogs& dialogs;
    OpenFailureNotice& failure_notice;  // told when the shell cannot open the address
};

// Opens the service through the shell as "http://", "telnet://" or "ftp://" and the address. The
// web page is opened only after the dial-up and proxy checks let it. False when the device does not
// offer the service, a check refused, or the shell could not open it, which the failure notice
// then tells.
bool open_device(const Network::ZenkDevice& device, DeviceService service,
                 const DeviceOpeningServices& services);

// True to go on opening: automatic dial-up is off, or the dial-up warning let it go on.
bool check_dialup(const Network::ZenkDevice& device, platform::Registry& registry,
                  WarningDialogs& dialogs);

// Switches automatic dial-up off for the current user. Always true.
bool disable_autodial(platform::Registry& registry);

// Opens "docs/" + the term's label. The label must be a plain file name (no folder separators, not
// "." or ".."), so that only documents inside docs/ can be opened; anything else opens nothing.
void open_details_document(std::string_view internal_name, const Language::Manager& catalogue,
                           platform::Shell& shell);
