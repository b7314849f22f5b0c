#include "platform/linux_network_adapters.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <fstream>
#include <system_error>
#include <utility>

namespace platform {

namespace {

// The first line of a sysfs attribute; empty when it cannot be read.
std::string read_attribute(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string dotted(const sockaddr* address) {
    char text[INET_ADDRSTRLEN] = {};
    const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(address);
    inet_ntop(AF_INET, &ipv4->sin_addr, text, sizeof text);
    return text;
}

// The USB device an interface belongs to is the nearest folder above its device folder that
// names a product; the search ends at the top of the device tree (/sys/devices).
std::string usb_description(const std::filesystem::path& device) {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::canonical(device, error);
    if (error) {
        return {};
    }
    for (; folder.has_relative_path() && folder.filename() != "devices";
         folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / "product", error)) {
            const std::string manufacturer = read_attribute(folder / "manufacturer");
            const std::string product = read_attribute(folder / "product");
            return manufacturer.empty() ? product : manufacturer + " " + product;
        }
    }
    return {};
}

}  // namespace

std::string interface_description(const std::filesystem::path& sysfs_net, const std::string& name) {
    const std::filesystem::path folder = sysfs_net / name;
    if (std::string alias = read_attribute(folder / "ifalias"); !alias.empty()) {
        return alias;
    }
    if (std::string usb = usb_description(folder / "device"); !usb.empty()) {
        return usb;
    }
    return name;
}

LinuxNetworkAdapters::LinuxNetworkAdapters(std::filesystem::path sysfs_net)
    : sysfs_net_(std::move(sysfs_net)) {}

std::vector<ListedInterface> listed_interfaces(
    const ifaddrs* list, const std::function<unsigned(const std::string&)>& index_of) {
    struct Found {
        unsigned index;
        ListedInterface interface;
        bool has_address;
    };
    std::vector<Found> found;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if ((entry->ifa_flags & IFF_LOOPBACK) != 0) {
            continue;
        }
        // Labelled addresses ("eth0:1") belong to their interface.
        std::string name = entry->ifa_name;
        name = name.substr(0, name.find(':'));
        auto known = std::find_if(found.begin(), found.end(),
                                  [&](const Found& f) { return f.interface.name == name; });
        if (known == found.end()) {
            const unsigned index = index_of(name);
            known = found.insert(found.end(), {index, {name, {{}, "0.0.0.0", "0.0.0.0"}}, false});
        }
        const bool ipv4 = entry->ifa_addr != nullptr && entry->ifa_addr->sa_family == AF_INET;
        if (ipv4 && !known->has_address) {  // only the first IPv4 address counts
            known->interface.adapter.ip_address = dotted(entry->ifa_addr);
            known->interface.adapter.ip_mask =
                entry->ifa_netmask != nullptr ? dotted(entry->ifa_netmask) : "0.0.0.0";
            known->has_address = true;
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.index < b.index; });
    std::vector<ListedInterface> interfaces;
    interfaces.reserve(found.size());
    for (Found& f : found) {
        interfaces.push_back(std::move(f.interface));
    }
    return interfaces;
}

std::optional<std::vector<NetworkAdapter>> LinuxNetworkAdapters::adapters() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return std::nullopt;
    }
    std::vector<ListedInterface> interfaces = listed_interfaces(
        list, [](const std::string& name) { return if_nametoindex(name.c_str()); });
    freeifaddrs(list);

    std::vector<NetworkAdapter> adapters;
    adapters.reserve(interfaces.size());
    for (ListedInterface& interface : interfaces) {
        interface.adapter.description = interface_description(sysfs_net_, interface.name);
        adapters.push_back(std::move(interface.adapter));
    }
    return adapters;
}

}  // namespace platform
