#pragma once

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

// A folder laid out as /sys/bus/usb/devices is, for the sysfs USB backend.
class SysfsTree {
  public:
    struct Device {
        std::string name;     // e.g. "1-1.2"
        std::string product;  // empty: no product attribute
        bool authorised = true;
        bool bound = true;      // has a driver
        bool removable = true;  // has a remove attribute
    };

    void add(const Device& device) {
        const std::filesystem::path folder = root() / device.name;
        std::filesystem::create_directories(folder);
        if (!device.product.empty()) {
            folder_.write(device.name + "/product", device.product + "\n");
        }
        folder_.write(device.name + "/authorized", device.authorised ? "1\n" : "0\n");
        if (device.bound) {
            std::filesystem::create_directory_symlink(root(), folder / "driver");
        }
        if (device.removable) {
            folder_.write(device.name + "/remove", "");
        }
    }

    std::filesystem::path root() const { return folder_.path(); }

    // What was written to the device's remove attribute.
    std::string removed(const std::string& name) const {
        return read_file(root() / name / "remove");
    }

  private:
    TempFolder folder_;
};
