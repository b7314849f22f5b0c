#include "network/discovery_datagrams.h"

#include <algorithm>

namespace Network {

namespace {

// DiscoveryReply layout
constexpr std::size_t services_offset = 12;
constexpr std::size_t name_offset = 16;
constexpr std::size_t message_name_offset = 48;
constexpr std::size_t serial_no_offset = 80;
constexpr std::size_t text_slot_size = 32;
constexpr std::size_t version_letter_offset = 112;
constexpr std::size_t version_number_offset = 116;
constexpr std::size_t extra_text_offset = 120;

std::uint32_t read_u32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(bytes[offset]) |
           static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

void write_u32(DiscoveryDatagram& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// A text runs from its offset to the first NUL, across slot borders, but never past the
// datagram's end.
std::string read_text(std::span<const std::uint8_t> bytes, std::size_t offset) {
    const auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(offset);
    return std::string(begin, std::find(begin, bytes.end(), std::uint8_t{0}));
}

void write_text(DiscoveryDatagram& bytes, std::size_t offset, std::size_t slot,
                const std::string& text) {
    std::copy_n(text.begin(), std::min(slot, text.size()), bytes.begin() + offset);
}

}  // namespace

DiscoveryDatagram build_discovery_request() {
    DiscoveryDatagram request{};
    write_u32(request, 0, discovery_magic);
    write_u32(request, 4, discovery_request_code);
    return request;
}

std::optional<DeviceValues> parse_discovery_reply(std::span<const std::uint8_t> datagram,
                                                  std::uint32_t sender) {
    if (datagram.size() != discovery_datagram_size || read_u32(datagram, 0) != discovery_magic) {
        return std::nullopt;
    }
    DeviceValues device;
    device.services = read_u32(datagram, services_offset);
    device.name = read_text(datagram, name_offset);
    device.message_name = read_text(datagram, message_name_offset);
    device.serial_no = read_text(datagram, serial_no_offset);
    device.version_letter = static_cast<char>(datagram[version_letter_offset]);
    device.version_number = read_u32(datagram, version_number_offset);
    device.version = version_text(device.version_letter, device.version_number);
    device.extra_text = read_text(datagram, extra_text_offset);
    device.ip_address = sender;
    return device;
}

DiscoveryDatagram build_discovery_reply(const DeviceValues& device) {
    DiscoveryDatagram reply{};
    write_u32(reply, 0, discovery_magic);
    write_u32(reply, services_offset, device.services);
    write_text(reply, name_offset, text_slot_size, device.name);
    write_text(reply, message_name_offset, text_slot_size, device.message_name);
    write_text(reply, serial_no_offset, text_slot_size, device.serial_no);
    reply[version_letter_offset] = static_cast<std::uint8_t>(device.version_letter);
    write_u32(reply, version_number_offset, device.version_number);
    write_text(reply, extra_text_offset, discovery_datagram_size - extra_text_offset,
               device.extra_text);
    return reply;
}

std::string version_text(char version_letter, std::uint32_t version_number) {
    return std::string(1, version_letter) + " " + std::to_string(version_number / 1000000) + "." +
           std::to_string(version_number % 1000000 / 1000) + "." +
           std::to_string(version_number % 1000);
}

}  // namespace Network
