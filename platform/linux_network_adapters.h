#pragma once

#include <filesystem>
#include <string>

#include "platform/network_adapters.h"

namespace platform {

// The adapters of a Linux system: the IPv4 interfaces that are up, loopback left out, in
// interface-index order, each with its first IPv4 address and that address's mask.
class LinuxNetworkAdapters final : public NetworkAdapters {
  public:
    // sysfs_net is where the interfaces' sysfs folders are found (normally /sys/class/net).
    explicit LinuxNetworkAdapters(std::filesystem::path sysfs_net = "/sys/class/net");

    std::optional<std::vector<NetworkAdapter>> adapters() const override;

  private:
    std::filesystem::path sysfs_net_;
};

// The description of interface `name`: its alias when one is set, else the manufacturer and
// product of the USB device it belongs to, else the interface name.
std::string interface_description(const std::filesystem::path& sysfs_net, const std::string& name);

}  // namespace platform
