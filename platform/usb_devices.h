#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// One present USB device.
struct UsbDevice {
    std::string instance_id;                 // the system's name of the device
    std::optional<std::string> description;  // none when the device has no description
};

// How a present USB device is doing.
enum class UsbDeviceStatus { working, problem };

// What came of a request to eject a device: done, refused to the user (no rights given), or
// failed.
enum class EjectResult { ejected, refused, failed };

// The USB devices attached to the computer.
class UsbDevices {
  public:
    virtual ~UsbDevices() = default;

    // The present devices in the system's order, or none when the system could not be asked.
    virtual std::optional<std::vector<UsbDevice>> present_devices() const = 0;

    // The device's status, or none when it cannot be read (the device has gone, say).
    virtual std::optional<UsbDeviceStatus> status(const UsbDevice& device) const = 0;

    // Asks the system to eject the device so that it can be unplugged.
    virtual EjectResult request_eject(const UsbDevice& device) = 0;
};

}  // namespace platform
