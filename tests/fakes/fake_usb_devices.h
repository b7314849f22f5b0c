#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/usb_devices.h"

namespace platform {

// USB devices held in memory, for tests. `devices` none makes the listing fail; a device
// without an entry in `statuses` has a status that cannot be read. Every eject request is
// recorded and answered with `eject_result`.
class FakeUsbDevices final : public UsbDevices {
  public:
    std::optional<std::vector<UsbDevice>> devices = std::vector<UsbDevice>{};
    std::map<std::string, UsbDeviceStatus> statuses;
    std::vector<std::string> ejected;
    EjectResult eject_result = EjectResult::ejected;

    // Adds a device with a description and a status.
    void add(const std::string& instance_id, const std::string& description,
             UsbDeviceStatus device_status = UsbDeviceStatus::working) {
        devices->push_back({instance_id, description});
        statuses[instance_id] = device_status;
    }

    std::optional<std::vector<UsbDevice>> present_devices() const override { return devices; }

    std::optional<UsbDeviceStatus> status(const UsbDevice& device) const override {
        const auto found = statuses.find(device.instance_id);
        if (found == statuses.end()) {
            return std::nullopt;
        }
        return found->second;
    }

    EjectResult request_eject(const UsbDevice& device) override {
        ejected.push_back(device.instance_id);
        return eject_result;
    }
};

}  // namespace platform
