#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Network {

// Dotted-decimal text of an IPv4 address held in network byte order ("192.168.10.33").
std::string dotted_address(std::uint32_t address);

// A dotted-decimal address of exactly four numbers, in network byte order; nothing for any
// other text.
std::optional<std::uint32_t> parse_dotted_address(const std::string& text);

// An address text converted the way inet_addr does (network byte order; 255.255.255.255
// for a text that is no address).
std::uint32_t address_from_text(const std::string& text);

}  // namespace Network
