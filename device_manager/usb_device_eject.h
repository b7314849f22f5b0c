#pragma once

#include <array>
#include <string_view>

#include "platform/usb_devices.h"

// The words that start the description of a USB-attached scanner of the family, tried in this
// order. They are compared exactly, letter case included, with the description's first word.
inline constexpr std::array<std::string_view, 4> usb_device_family_words{"VRX410n", "Vandor", "VRX",
                                                                         "VRXn"};

// True when the first present USB device of the family works. Only that first device counts:
// a later one is not looked at.
bool is_usb_device_present(const platform::UsbDevices& usb_devices);

// Asks the system to eject the first present USB device of the family, if it works. True when
// such a device was found, whether or not it could be ejected; a refusal is not reported.
bool eject_usb_device(platform::UsbDevices& usb_devices);
