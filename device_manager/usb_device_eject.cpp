/*
 * Finds the first USB device whose description begins with a family word, and reports on it or
 * ejects it. Both tasks go through find_family_device and then works, so they judge a device the
 * same way, and each call lists the devices afresh. Only the refused and failed outcomes have a
 * text for the user.
 */
#include "device_manager/usb_device_eject.h"

#include <algorithm>
#include <optional>

namespace {

bool white_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The text from its first non-blank character up to the next blank.
std::string_view first_word(std::string_view text) {
    // An empty or blank text makes both searches stop at its end and gives an empty word, which
    // matches no family word.
    const auto begin = std::find_if_not(text.begin(), text.end(), white_space);
    const auto end = std::find_if(begin, text.end(), white_space);
    return text.substr(static_cast<std::size_t>(begin - text.begin()),
                       static_cast<std::size_t>(end - begin));
}

// The first present device of the family.
std::optional<platform::UsbDevice> find_family_device(const platform::UsbDevices& usb_devices) {
    const std::optional<std::vector<platform::UsbDevice>> devices = usb_devices.present_devices();
    // No list at all and a list without a match both come back as nullopt, so callers see no
    // device in either case.
    if (!devices) {
        return std::nullopt;
    }
    const auto found = std::find_if(devices->begin(), devices->end(), of_the_family);
    if (found == devices->end()) {
        return std::nullopt;
    }
    return *found;
}

bool works(const platform::UsbDevices& usb_devices, const platform::UsbDevice& device) {
    return usb_devices.status(device) == platform::UsbDeviceStatus::working;
}

}  // namespace

bool of_the_family(const platform::UsbDevice& device) {
    if (!device.description) {
        return false;
    }
    const std::string_view word = first_word(*device.description);
    // Whole words are compared: "VRX 410" yields the word VRX and matches, while "VRX410" does
    // not.
    return std::find(usb_device_family_words.begin(), usb_device_family_words.end(), word) !=
           usb_device_family_words.end();
}

bool is_usb_device_present(const platform::UsbDevices& usb_devices) {
    const std::optional<platform::UsbDevice> device = find_family_device(usb_devices);
    return device && works(usb_devices, *device);
}

UsbEjectOutcome eject_usb_device(platform::UsbDevices& usb_devices) {
    const std::optional<platform::UsbDevice> device = find_family_device(usb_devices);
    if (!device) {
        return UsbEjectOutcome::no_device;
    }
    if (!works(usb_devices, *device)) {
        return UsbEjectOutcome::not_working;
    }
    switch (usb_devices.request_eject(*device)) {
        case platform::EjectResult::ejected:
            return UsbEjectOutcome::ejected;
        case platform::EjectResult::refused:
            return UsbEjectOutcome::refused;
        case platform::EjectResult::failed:
            // Leaves the switch for the failed return below, which also takes a value outside the
            // enumeration.
            break;
    }
    return UsbEjectOutcome::failed;
}

std::optional<std::string_view> eject_failure_term(UsbEjectOutcome outcome) {
    switch (outcome) {
        case UsbEjectOutcome::refused:
            return "eject_refused";
        case UsbEjectOutcome::failed:
            return "eject_failed";
        case UsbEjectOutcome::no_device:
        case UsbEjectOutcome::not_working:
        case UsbEjectOutcome::ejected:
            break;
    }
    return std::nullopt;
}
