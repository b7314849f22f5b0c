/*
 * Expands a comma-separated list of IPv4 addresses and networks into single host addresses. Each
 * entry is trimmed, checked and counted out in host byte order, where adding 1 gives the next
 * address, and converted to network byte order as it joins the result. The first bad entry ends
 * the parsing with a reason in error, and nothing of the list is returned.
 */
#include "network/probe_addresses.h"

#include <charconv>
#include <unordered_set>

#include "network/ipv4_text.h"
#include "network/socket_headers.h"

namespace Network {

namespace {

// Strips spaces only; a tab stays in the entry and makes it fail as an address.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == text.npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The host addresses (host byte order) of an entry, or nothing with the reason in error.
std::optional<std::vector<std::uint32_t>> entry_addresses(std::string_view entry,
                                                          std::string& error) {
    const std::size_t slash = entry.find('/');
    // Without a slash the position is npos, and substr takes the whole entry.
    const std::optional<std::uint32_t> address =
        parse_dotted_address(std::string(entry.substr(0, slash)));
    if (!address) {
        error = "'" + std::string(entry) + "' is neither an IPv4 address nor an a.b.c.d/n network";
        return std::nullopt;
    }
    int prefix = 32;
    if (slash != entry.npos) {
        const std::string_view length = entry.substr(slash + 1);
        const auto [end, fault] =
            std::from_chars(length.data(), length.data() + length.size(), prefix);
        // from_chars stops at the first character that is no digit, so "24x" gives 24 and only the
        // end position shows the rest. It also accepts a minus sign, hence the test for a negative
        // length.
        if (fault != std::errc() || end != length.data() + length.size() || length.empty() ||
            prefix < 0 || prefix > 32) {
            error =
                "'" + std::string(entry) + "': the prefix length after / is a number from 0 to 32";
            return std::nullopt;
        }
    }
    // Needs 64 bits: a /0 has 2^32 addresses, one more than 32 bits can hold.
    const std::uint64_t size = std::uint64_t{1} << (32 - prefix);
    // Tested before the hosts are listed, so that a short prefix cannot fill the memory.
    if (size > largest_probe_network) {
        error = "'" + std::string(entry) + "' has " + std::to_string(size) +
                " addresses; a network may have at most " + std::to_string(largest_probe_network) +
                " (/20)";
        return std::nullopt;
    }
    // Shifting a 32-bit value by 32 is undefined, so a prefix of 0 has its own case.
    const std::uint32_t mask = prefix == 0 ? 0 : ~std::uint32_t{0} << (32 - prefix);
    const std::uint32_t first = ntohl(*address) & mask;
    // A network's own address and its broadcast are no host, but on a /31 and a /32.
    const std::uint32_t skip = size > 2 ? 1 : 0;
    std::vector<std::uint32_t> hosts;
    for (std::uint64_t offset = skip; offset + skip < size; ++offset) {
        hosts.push_back(first + static_cast<std::uint32_t>(offset));
    }
    return hosts;
}

}  // namespace

std::optional<std::vector<std::uint32_t>> parse_probe_addresses(std::string_view list,
                                                                std::string& error) {
    std::vector<std::uint32_t> addresses;
    std::unordered_set<std::uint32_t> listed;
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        const std::string_view entry = trimmed(list.substr(start, comma - start));
        // Also catches an empty list and a comma at the end, which leaves start at the list's
        // length and the entry empty.
        if (entry.empty()) {
            error = "an empty entry; entries are separated by single commas";
            return std::nullopt;
        }
        const std::optional<std::vector<std::uint32_t>> hosts = entry_addresses(entry, error);
        if (!hosts) {
            return std::nullopt;
        }
        for (const std::uint32_t host : *hosts) {
            // insert reports false for a host already listed, as with overlapping networks, so
            // each stays at its first place.
            if (listed.insert(host).second) {
                addresses.push_back(htonl(host));
            }
        }
        // Checked after each entry, so the list can pass the limit by no more than one network
        // before it is refused.
        if (addresses.size() > largest_probe_list) {
            error = "the list names more than " + std::to_string(largest_probe_list) + " addresses";
            return std::nullopt;
        }
        if (comma == list.npos) {
            return addresses;
        }
        start = comma + 1;
    }
}

}  // namespace Network
