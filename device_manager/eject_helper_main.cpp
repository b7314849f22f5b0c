// eject-usb-device: removes a USB-attached scanner for a desktop user who has no root rights.
// Started as root by pkexec under the package's polkit action, with the device's sysfs name.

#include <string>
#include <vector>

#include "device_manager/usb_eject_helper.h"

int main(int argc, char* argv[]) {
    return run_usb_eject_helper(std::vector<std::string>(argv + 1, argv + argc),
                                "/sys/bus/usb/devices");
}
