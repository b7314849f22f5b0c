#pragma once

#include <filesystem>
#include <functional>
#include <string>

struct ifaddrs;

#include "platform/network_adapters.h"

namespace platform {

// The adapters of a Linux system: every interface but loopback, up or down, in interface-index
// order, each with its first IPv4 address and that address's mask (0.0.0.0 and 0.0.0.0 without
// one), as the installed adapters are listed with or without an address.
class LinuxNetworkAdapters final : public NetworkAdapters {
  public:
    // sysfs_net is where the interfaces' sysfs folders are found (normally /sys/class/net).
    explicit LinuxNetworkAdapters(std::filesystem::path sysfs_net = "/sys/class/net");

    std::optional<std::vector<NetworkAdapter>> adapters() const override;

  private:
    std::filesystem::path sysfs_net_;
};

// One interface of an address list: its name and its adapter entry, description still empty.
struct ListedInterface {
    std::string name;
    NetworkAdapter adapter;
};

// The interfaces of a getifaddrs list, loopback left out, ordered by index_of(name); labelled
// addresses ("eth0:1") count for their interface, and only its first IPv4 address is kept.
std::vector<ListedInterface> listed_interfaces(
    const ifaddrs* list, const std::function<unsigned(const std::string&)>& index_of);

// The description of interface `name`: its alias when one is set, else the manufacturer and
// product of the USB device it belongs to, else the interface name.
std::string interface_description(const std::filesystem::path& sysfs_net, const std::string& name);

}  // namespace platform
