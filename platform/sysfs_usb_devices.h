#pragma once

#include <filesystem>

#include "platform/usb_devices.h"

namespace platform {

// The USB devices as sysfs lists them: one folder per device below the root, named like "1-1.2"
// (interfaces, whose names hold a ":", are no devices). The description is the device's
// "product" text; a device works when it is authorised and bound to a driver; ejecting writes 1
// to its "remove" attribute, which only root may do.
class SysfsUsbDevices final : public UsbDevices {
  public:
    explicit SysfsUsbDevices(std::filesystem::path root = "/sys/bus/usb/devices");

    // In name order.
    std::optional<std::vector<UsbDevice>> present_devices() const override;
    std::optional<UsbDeviceStatus> status(const UsbDevice& device) const override;
    bool request_eject(const UsbDevice& device) override;

  private:
    std::filesystem::path root_;
};

}  // namespace platform
