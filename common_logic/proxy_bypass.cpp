#include "common_logic/proxy_bypass.h"

#include "network/socket_headers.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common_logic/warning_dialogs.h"
#include "network/ipv4_text.h"
#include "network/zenk_device.h"

namespace {

constexpr std::uint32_t no_address = 0xFFFFFFFFu;  // what a fully wild pattern gives: no address

// The entries of a bypass list, separated by white space.
std::vector<std::string_view> bypass_entries(std::string_view list) {
    std::vector<std::string_view> entries;
    constexpr std::string_view blanks = " \t\r\n\v\f";
    for (auto start = list.find_first_not_of(blanks); start != std::string_view::npos;
         start = list.find_first_not_of(blanks, start)) {
        const auto end = std::min(list.find_first_of(blanks, start), list.size());
        entries.push_back(list.substr(start, end - start));
        start = end;
    }
    return entries;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A network entry "a.b.c.d/n" (n from 0 to 32), as the desktop's proxy settings store
// exceptions: its address with the host bits set, and those bits as the wildcard mask.
std::optional<BypassPattern> network_pattern(std::string_view entry) {
    const auto slash = entry.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view prefix = entry.substr(slash + 1);
    if (prefix.empty() || prefix.size() > 2 ||
        !std::all_of(prefix.begin(), prefix.end(), is_digit)) {
        return std::nullopt;
    }
    const int bits = std::stoi(std::string(prefix));
    const auto network = Network::parse_dotted_address(std::string(entry.substr(0, slash)));
    if (bits > 32 || !network) {
        return std::nullopt;
    }
    const std::uint32_t host_bits = bits == 0 ? 0xFFFFFFFFu : (1u << (32 - bits)) - 1u;
    return BypassPattern{Network::dotted_address(*network | htonl(host_bits)), htonl(host_bits)};
}

// Whether a bypass entry covers the address (network byte order). The pattern's address is read
// as a whole dotted address only, so an entry left as it is (a name, an IPv6 entry) never reads
// as one, not even a part of it that a NUL cuts off.
bool covers(std::string_view entry, std::uint32_t address) {
    const BypassPattern pattern = bypass_pattern_to_address(entry);
    const std::optional<std::uint32_t> covered = Network::parse_dotted_address(pattern.address);
    return covered && *covered != no_address &&
           (*covered & ~pattern.mask) == (address & ~pattern.mask);
}

}  // namespace

BypassPattern bypass_pattern_to_address(std::string_view entry) {
    // An IPv6 entry of the desktop's list ("2001:db8::/32") names no IPv4 address, even when it
    // starts with digits.
    if (entry.empty() || !is_digit(entry.front()) || entry.find(':') != std::string_view::npos) {
        return {std::string(entry), 0};
    }
    if (std::optional<BypassPattern> network = network_pattern(entry)) {
        return *network;
    }
    std::uint32_t address = 0;
    std::uint32_t mask = 0;
    int octets = 0;
    while (!entry.empty()) {
        const auto dot = entry.find('.');
        const std::string_view token = entry.substr(0, dot);
        entry.remove_prefix(dot == std::string_view::npos ? entry.size() : dot + 1);
        if (token.empty()) {
            break;
        }
        mask <<= 8;
        std::uint32_t number = 0;
        if (token == "*") {
            number = 255;
            mask |= 0xFF;
        } else {
            for (std::size_t i = 0; i < token.size() && is_digit(token[i]); ++i) {
                number = number * 10 + static_cast<std::uint32_t>(token[i] - '0');
            }
        }
        address = (address << 8) | (number & 0xFF);
        ++octets;
    }
    for (; octets < 4; ++octets) {
        address = (address << 8) | 0xFF;
        mask = (mask << 8) | 0xFF;
    }
    return {Network::dotted_address(htonl(address)), htonl(mask)};
}

bool ProxyBypassLedger::holds(std::uint32_t address) const {
    return std::find(addresses_.begin(), addresses_.end(), address) != addresses_.end();
}

bool check_proxy(const Network::ZenkDevice& device, platform::InternetSettings& settings,
                 const ProxyBypassLedger& bypassed, WarningDialogs& dialogs) {
    const auto proxy = settings.query_proxy();
    if (!proxy) {
        return false;
    }
    if (proxy->access_type != platform::proxy_access_preconfig &&
        proxy->access_type != platform::proxy_access_proxy) {
        return true;
    }
    if (bypassed.holds(device.ip_address)) {
        return true;
    }
    const std::vector<std::string_view> entries = bypass_entries(proxy->proxy_bypass);
    if (std::any_of(entries.begin(), entries.end(),
                    [&](std::string_view entry) { return covers(entry, device.ip_address); })) {
        return true;
    }
    return dialogs.show_proxy_warning(device);
}

bool add_proxy_bypass(const Network::ZenkDevice& device, platform::InternetSettings& settings,
                      ProxyBypassLedger& bypassed) {
    const auto proxy = settings.query_proxy();
    if (!proxy) {
        return false;
    }
    // An address that an entry covers already, as itself or inside a network, is not added
    // again.
    const std::vector<std::string_view> current = bypass_entries(proxy->proxy_bypass);
    const bool covered = std::any_of(current.begin(), current.end(), [&](std::string_view entry) {
        return covers(entry, device.ip_address);
    });
    const std::string list = (covered ? "" : ip_address_text(device) + " ") + proxy->proxy_bypass;
    std::string joined;
    for (std::string_view entry : bypass_entries(list)) {
        if (entry != proxy->proxy_server) {
            joined += (joined.empty() ? "" : ";") + std::string(entry);
        }
    }
    if (!set_proxy_options(settings, proxy->access_type, proxy->proxy_server, joined)) {
        return false;
    }
    bypassed.add(device.ip_address);
    return true;
}

bool set_proxy_options(platform::InternetSettings& settings, std::uint32_t access_type,
                       const std::string& proxy_server, const std::string& proxy_bypass) {
    return settings.set_proxy({access_type, proxy_server, proxy_bypass});
}
