#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/usb_devices.h"

// The words that start the description of a USB-attached scanner of the family, tried in this
// order. They are compared exactly, letter case included, with the description's first word.
inline constexpr std::array<std::string_view, 4> usb_device_family_words{"VRX410n", "Vandor", "VRX",
                                                                         "VRXn"};

// True when the first present USB device of the family works. Only that first device counts:
// a later one is not looked at.
bool is_usb_device_present(const platform::UsbDevices& usb_devices);

// Whether the device's description starts with one of the family words.
bool of_the_family(const platform::UsbDevice& device);

// What came of an eject: no device of the family, one that was not asked to go because it has a
// problem, or the system's answer to the request.
enum class UsbEjectOutcome { no_device, not_working, ejected, refused, failed };

// Asks the system to eject the first present USB device of the family, if it works.
UsbEjectOutcome eject_usb_device(platform::UsbDevices& usb_devices);

// The term of the text that tells the user why the eject did not happen, or none when there is
// nothing to tell.
std::optional<std::string_view> eject_failure_term(UsbEjectOutcome outcome);
