/*
 * Removes one USB device by name after two checks: the argument must have the form of a device
 * name, and a present device of the family must carry exactly that name. Failures are told on
 * standard error and by the exit status.
 */
#include "device_manager/usb_eject_helper.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "device_manager/usb_device_eject.h"
#include "platform/sysfs_usb_devices.h"

int run_usb_eject_helper(const std::vector<std::string>& arguments,
                         const std::filesystem::path& root) {
    // The count is tested first, so arguments[0] is read only when it exists.
    if (arguments.size() != 1 || !platform::usb_device_name(arguments[0])) {
        std::cerr << "usage: eject-usb-device BUS-PORT[.PORT...]\n";
        return eject_helper_not_allowed;
    }
    const std::string& name = arguments[0];
    const std::optional<std::vector<platform::UsbDevice>> devices =
        platform::SysfsUsbDevices(root).present_devices();
    // Having no device list counts as not allowed.
    const bool allowed =
        devices && std::any_of(devices->begin(), devices->end(), [&](const auto& device) {
            return device.instance_id == name && of_the_family(device);
        });
    if (!allowed) {
        std::cerr << "eject-usb-device: " << name << " is no USB-attached scanner\n";
        return eject_helper_not_allowed;
    }
    if (!platform::remove_usb_device(root, name)) {
        std::cerr << "eject-usb-device: " << name << " could not be removed\n";
        return eject_helper_failed;
    }
    return eject_helper_removed;
}
