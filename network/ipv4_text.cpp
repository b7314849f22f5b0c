#include "network/ipv4_text.h"

#include <arpa/inet.h>
#include <netinet/in.h>

namespace Network {

std::string dotted_address(std::uint32_t address) {
    in_addr in{};
    in.s_addr = address;
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &in, text, sizeof text);
    return text;
}

std::uint32_t address_from_text(const std::string& text) {
    return inet_addr(text.c_str());
}

}  // namespace Network
