#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/network_adapters.h"

namespace Network {

// What a DiscoveryReply tells about one device. Texts hold the reply's bytes as they are.
struct DeviceValues {
    std::uint32_t services = 0;  // bit 0 web page, bit 1 telnet, bit 2 ftp
    std::string name;
    std::string message_name;  // the name used for %dn in messages
    std::string serial_no;
    std::string version;  // version_letter and version_number as text, e.g. "V 3.12.45"
    char version_letter = 0;
    std::uint32_t version_number = 0;  // major * 1000000 + minor * 1000 + patch
    std::string extra_text;            // shown nowhere, compared for duplicates only
    std::uint32_t ip_address = 0;      // the reply's source address, network byte order
};

// One discovered device. The manager builds it and owns it; it never changes afterwards.
struct ZenkDevice : DeviceValues {
    ZenkDevice(std::uint32_t id, DeviceValues values, platform::NetworkAdapter adapter = {});

    std::uint32_t id;  // running number within its discovery run, from 0
    // The adapter the reply came in on; same_device does not compare it, so a device answering
    // on two adapters is listed once, with the first.
    platform::NetworkAdapter adapter;
};

// The device's address in dotted decimal.
std::string ip_address_text(const DeviceValues& device);

// Two records describe the same device when everything but id and version_number is equal.
bool same_device(const DeviceValues& a, const DeviceValues& b);

// A hash that agrees with same_device.
std::size_t same_device_hash(const DeviceValues& device);

}  // namespace Network
