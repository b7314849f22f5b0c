/*
 * Converts IPv4 addresses between text and 32-bit values through the socket library, keeping the
 * bytes in network order throughout, so a caller must apply ntohl before doing arithmetic on a
 * value.
 */
#include "network/ipv4_text.h"

#include "network/socket_headers.h"

namespace Network {

std::string dotted_address(std::uint32_t address) {
    in_addr in{};
    in.s_addr = address;
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &in, text, sizeof text);
    return text;
}

std::optional<std::uint32_t> parse_dotted_address(const std::string& text) {
    in_addr in{};
    if (inet_pton(AF_INET, text.c_str(), &in) != 1) {
        return std::nullopt;
    }
    return in.s_addr;
}

std::uint32_t address_from_text(const std::string& text) {
    return inet_addr(text.c_str());
}

}  // namespace Network
