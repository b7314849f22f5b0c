#include "platform/sysfs_usb_devices.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <system_error>
#include <utility>

namespace platform {

namespace {

// The first line of an attribute file, or none when it cannot be read.
std::optional<std::string> read_attribute(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::string line;
    std::getline(stream, line);
    if (stream.bad()) {
        return std::nullopt;
    }
    return line;
}

}  // namespace

SysfsUsbDevices::SysfsUsbDevices(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::vector<UsbDevice>> SysfsUsbDevices::present_devices() const {
    std::error_code error;
    std::filesystem::directory_iterator entries(root_, error);
    if (error) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (name.find(':') == std::string::npos && entry.is_directory(error)) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    std::vector<UsbDevice> devices;
    for (std::string& name : names) {
        std::optional<std::string> product = read_attribute(root_ / name / "product");
        devices.push_back({std::move(name), std::move(product)});
    }
    return devices;
}

std::optional<UsbDeviceStatus> SysfsUsbDevices::status(const UsbDevice& device) const {
    const std::filesystem::path folder = root_ / device.instance_id;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return std::nullopt;
    }
    const bool authorised = read_attribute(folder / "authorized") == "1";
    const bool bound = std::filesystem::exists(folder / "driver", error);
    return authorised && bound ? UsbDeviceStatus::working : UsbDeviceStatus::problem;
}

bool SysfsUsbDevices::request_eject(const UsbDevice& device) {
    // An attribute that is missing is not made: only the kernel's own file takes the request.
    const std::filesystem::path attribute = root_ / device.instance_id / "remove";
    const int descriptor = ::open(attribute.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool written = ::write(descriptor, "1", 1) == 1;
    return ::close(descriptor) == 0 && written;
}

}  // namespace platform
