#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "network/zenk_device.h"

namespace Network {

// The discovery's two datagrams, the DiscoveryRequest and the DiscoveryReply, are 512 bytes
// each; integers are little-endian, texts single-byte and NUL-terminated.
constexpr std::size_t discovery_datagram_size = 512;
constexpr std::uint32_t discovery_magic = 0x1E073277;
constexpr std::uint32_t discovery_request_code = 100;
constexpr std::uint16_t discovery_port = 7000;

using DiscoveryDatagram = std::array<std::uint8_t, discovery_datagram_size>;

// The DiscoveryRequest: magic, request code, zeros. Every request is the same.
DiscoveryDatagram build_discovery_request();

// The device a received datagram describes, or nothing when the datagram is not exactly
// 512 bytes long or does not start with the magic. sender is the datagram's source address
// in network byte order and becomes the device's address.
std::optional<DeviceValues> parse_discovery_reply(std::span<const std::uint8_t> datagram,
                                                  std::uint32_t sender);

// A DiscoveryReply describing `device` (its version text and address are not carried: the
// receiver derives them). Texts longer than their slot are cut to the slot.
DiscoveryDatagram build_discovery_reply(const DeviceValues& device);

// "V 3.12.45" for letter 'V' and number 3012045.
std::string version_text(char version_letter, std::uint32_t version_number);

}  // namespace Network
