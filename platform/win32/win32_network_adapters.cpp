#include "platform/win32/win32_network_adapters.h"

#include <ws2tcpip.h>

#include <vector>

#include "platform/win32/wide_text.h"

namespace platform {

namespace {

std::string dotted(std::uint32_t address) {
    in_addr in{};
    in.s_addr = address;
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &in, text, sizeof text);
    return text;
}

}  // namespace

std::vector<NetworkAdapter> adapters_of(const IP_ADAPTER_ADDRESSES* chain) {
    std::vector<NetworkAdapter> list;
    for (const IP_ADAPTER_ADDRESSES* adapter = chain; adapter != nullptr; adapter = adapter->Next) {
        if (adapter->IfType == IF_TYPE_SOFTWARE_LOOPBACK) {
            continue;
        }
        NetworkAdapter entry{utf8_text(adapter->Description ? adapter->Description : L""),
                             "0.0.0.0", "0.0.0.0"};
        for (const IP_ADAPTER_UNICAST_ADDRESS* unicast = adapter->FirstUnicastAddress;
             unicast != nullptr; unicast = unicast->Next) {
            const SOCKADDR* address = unicast->Address.lpSockaddr;
            if (address == nullptr || address->sa_family != AF_INET) {
                continue;
            }
            const std::uint8_t prefix = std::min<std::uint8_t>(unicast->OnLinkPrefixLength, 32);
            const std::uint32_t mask = prefix == 0 ? 0 : ~std::uint32_t{0} << (32 - prefix);
            entry.ip_address =
                dotted(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
            entry.ip_mask = dotted(htonl(mask));
            break;
        }
        list.push_back(std::move(entry));
    }
    return list;
}

std::optional<std::vector<NetworkAdapter>> Win32NetworkAdapters::adapters() const {
    constexpr ULONG flags =
        GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER;
    ULONG size = 16 * 1024;
    std::vector<unsigned char> buffer;
    ULONG result = ERROR_BUFFER_OVERFLOW;
    // The list can grow between the calls; a few tries with the size asked for.
    for (int attempt = 0; attempt < 4 && result == ERROR_BUFFER_OVERFLOW; ++attempt) {
        buffer.resize(size);
        result = GetAdaptersAddresses(
            AF_INET, flags, nullptr, reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()), &size);
    }
    if (result == ERROR_NO_DATA) {
        return std::vector<NetworkAdapter>{};
    }
    if (result != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return adapters_of(reinterpret_cast<const IP_ADAPTER_ADDRESSES*>(buffer.data()));
}

}  // namespace platform
