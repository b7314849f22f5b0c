#pragma once

#include <cstdint>
#include <string>

namespace Network {

// Dotted-decimal text of an IPv4 address held in network byte order ("192.168.10.33").
std::string dotted_address(std::uint32_t address);

// An address text converted the way inet_addr does (network byte order; 255.255.255.255
// for a text that is no address).
std::uint32_t address_from_text(const std::string& text);

}  // namespace Network
