#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>

#include "platform/usb_devices.h"

namespace platform {

// How a process without root rights has a device removed: the privileged helper, started
// through pkexec under the package's polkit action. The helper takes the device's name.
struct PrivilegedEject {
    std::filesystem::path pkexec = "/usr/bin/pkexec";
    std::filesystem::path helper;
};

// The USB devices as sysfs lists them: one folder per device below the root, named like "1-1.2"
// (interfaces, whose names hold a ":", are no devices). The description is the device's
// "product" text; a device works when it is authorised and bound to a driver; ejecting writes 1
// to its "remove" attribute, which only root may do: other users go through the helper.
class SysfsUsbDevices final : public UsbDevices {
  public:
    explicit SysfsUsbDevices(std::filesystem::path root = "/sys/bus/usb/devices",
                             PrivilegedEject privileged = {}, uid_t effective_user = geteuid());

    // In name order.
    std::optional<std::vector<UsbDevice>> present_devices() const override;
    std::optional<UsbDeviceStatus> status(const UsbDevice& device) const override;
    EjectResult request_eject(const UsbDevice& device) override;

  private:
    std::filesystem::path root_;
    PrivilegedEject privileged_;
    uid_t effective_user_;
};

// Writes 1 to the remove attribute of the device of that name below the root. False when the
// attribute is missing or refuses the write.
bool remove_usb_device(const std::filesystem::path& root, const std::string& name);

// Whether the text has the form of a USB device's name in sysfs: bus, "-", port, then ".port"
// for each hub on the way ("1-1.2"). Nothing else, so that no path can be named with it.
bool usb_device_name(std::string_view text);

// What the helper's exit status says, as pkexec passes it on (126 and 127: not authorised).
EjectResult privileged_eject_result(int exit_status);

}  // namespace platform
