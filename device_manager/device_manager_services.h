#pragma once

#include <filesystem>
#include <string>

#include "network/zenk_device_manager.h"
#include "platform/internet_settings.h"
#include "platform/network_adapters.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/usb_devices.h"

// The system services that the device manager's windows use. The program passes the real ones,
// the tests stand-ins; all must outlive the windows.
struct DeviceManagerServices {
    platform::NetworkAdapters& adapters;
    platform::UsbDevices& usb_devices;
    platform::Shell& shell;
    platform::InternetSettings& internet_settings;
    // The language setting, the dial-up warning's flag and the automatic dial-up.
    platform::Registry& registry;
    Network::DiscoverySettings discovery = {};
    std::filesystem::path language_folder = "lang";
    // The desktop's message locale, which chooses the language when none is stored.
    std::string desktop_locale = "";
};
