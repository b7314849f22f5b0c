#include "platform/sysfs_usb_devices.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/child_process.h"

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

SysfsUsbDevices::SysfsUsbDevices(std::filesystem::path root, PrivilegedEject privileged,
                                 uid_t effective_user)
    : root_(std::move(root)), privileged_(std::move(privileged)), effective_user_(effective_user) {}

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

EjectResult SysfsUsbDevices::request_eject(const UsbDevice& device) {
    if (effective_user_ == 0) {
        return remove_usb_device(root_, device.instance_id) ? EjectResult::ejected
                                                            : EjectResult::failed;
    }
    const std::optional<ChildProcessResult> run = run_child_process(
        {privileged_.pkexec.string(), privileged_.helper.string(), device.instance_id});
    return run ? privileged_eject_result(run->exit_status) : EjectResult::failed;
}

bool remove_usb_device(const std::filesystem::path& root, const std::string& name) {
    // An attribute that is missing is not made: only the kernel's own file takes the request.
    const std::filesystem::path attribute = root / name / "remove";
    const int descriptor = ::open(attribute.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool written = ::write(descriptor, "1", 1) == 1;
    return ::close(descriptor) == 0 && written;
}

bool usb_device_name(std::string_view text) {
    // A number of one to three digits without a leading zero.
    auto number = [&text]() {
        std::size_t digits = 0;
        while (digits < text.size() && digits < 4 && text[digits] >= '0' && text[digits] <= '9') {
            ++digits;
        }
        const bool valid = digits >= 1 && digits <= 3 && !(digits > 1 && text[0] == '0');
        text.remove_prefix(digits);
        return valid;
    };
    auto separator = [&text](char c) {
        if (text.empty() || text.front() != c) {
            return false;
        }
        text.remove_prefix(1);
        return true;
    };
    if (!number() || !separator('-') || !number()) {
        return false;
    }
    while (separator('.')) {
        if (!number()) {
            return false;
        }
    }
    return text.empty();
}

EjectResult privileged_eject_result(int exit_status) {
    switch (exit_status) {
        case 0:
            return EjectResult::ejected;
        case 126:  // the user dismissed the authentication
        case 127:  // not authorised, or the authentication failed
            return EjectResult::refused;
        default:
            return EjectResult::failed;
    }
}

}  // namespace platform
