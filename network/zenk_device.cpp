#include "network/zenk_device.h"

#include <functional>
#include <tuple>
#include <utility>

#include "network/ipv4_text.h"

namespace Network {

namespace {

auto compared_fields(const DeviceValues& d) {
    return std::tie(d.services, d.name, d.message_name, d.serial_no, d.version, d.version_letter,
                    d.extra_text, d.ip_address);
}

void mix(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace

ZenkDevice::ZenkDevice(std::uint32_t id, DeviceValues values, platform::NetworkAdapter adapter)
    : DeviceValues(std::move(values)), id(id), adapter(std::move(adapter)) {}

std::string ip_address_text(const DeviceValues& device) {
    return dotted_address(device.ip_address);
}

bool same_device(const DeviceValues& a, const DeviceValues& b) {
    return compared_fields(a) == compared_fields(b);
}

std::size_t same_device_hash(const DeviceValues& device) {
    std::size_t seed = 0;
    std::apply(
        [&](const auto&... field) {
            (mix(seed, std::hash<std::decay_t<decltype(field)>>{}(field)), ...);
        },
        compared_fields(device));
    return seed;
}

}  // namespace Network
