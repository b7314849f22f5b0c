/*
 * Checks the parser that turns a comma-separated list of addresses and networks into the addresses
 * to probe. parse() folds both outcomes, the addresses or the reason for refusal, into one list of
 * strings, so that each test compares a single value.
 */
#include "network/probe_addresses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/ipv4_text.h"

namespace {

// The addresses in dotted form, or "error: " and the reason.
std::vector<std::string> parse(const std::string& list) {
    std::string error;
    const auto addresses = Network::parse_probe_addresses(list, error);
    if (!addresses) {
        return {"error: " + error};
    }
    std::vector<std::string> dotted;
    for (const std::uint32_t address : *addresses) {
        dotted.push_back(Network::dotted_address(address));
    }
    return dotted;
}

TEST(ProbeAddresses, ListsAddressesAndTheHostsOfNetworksOnce) {
    EXPECT_EQ(parse("10.0.0.7"), std::vector<std::string>{"10.0.0.7"});
    EXPECT_EQ(parse(" 10.0.0.7 , 10.0.1.0/30,10.0.0.7"),
              (std::vector<std::string>{"10.0.0.7", "10.0.1.1", "10.0.1.2"}));
    EXPECT_EQ(parse("10.0.1.5/30"), (std::vector<std::string>{"10.0.1.5", "10.0.1.6"}))
        << "host bits name the network they are in";
    // A /31 and a /32 have no addresses to spare for network and broadcast, so all of theirs are
    // listed.
    EXPECT_EQ(parse("10.0.1.0/31,10.0.2.9/32"),
              (std::vector<std::string>{"10.0.1.0", "10.0.1.1", "10.0.2.9"}));
    // 4096 addresses less the network and broadcast address.
    EXPECT_EQ(parse("10.0.0.0/20").size(), 4094u);
}

TEST(ProbeAddresses, RefusesAMalformedEntryWithItsReason) {
    // The size in the /19 message counts all addresses of the network, 2^(32-19) = 8192, not only
    // its hosts.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"10.0.0.300", "'10.0.0.300' is neither an IPv4 address nor an a.b.c.d/n network"},
        {"scanner.local", "'scanner.local' is neither an IPv4 address nor an a.b.c.d/n network"},
        {"10.0.0.0/19", "'10.0.0.0/19' has 8192 addresses; a network may have at most 4096 (/20)"},
        {"10.0.0.0/33", "'10.0.0.0/33': the prefix length after / is a number from 0 to 32"},
        {"10.0.0.0/", "'10.0.0.0/': the prefix length after / is a number from 0 to 32"},
        {"10.0.0.0/2x", "'10.0.0.0/2x': the prefix length after / is a number from 0 to 32"},
        {"10.0.0.1,,10.0.0.2", "an empty entry; entries are separated by single commas"},
        {"", "an empty entry; entries are separated by single commas"},
    };
    for (const auto& [list, reason] : cases) {
        EXPECT_EQ(parse(list), std::vector<std::string>{"error: " + reason}) << list;
    }
    std::string many;
    // 17 networks of 4094 hosts make 69598 addresses; 16 would make 65504 and stay within the
    // limit.
    for (int network = 0; network < 17; ++network) {
        // No comma before the first entry, or the list would be refused for an empty entry
        // instead.
        many += (many.empty() ? "" : ",") + ("10." + std::to_string(network) + ".0.0/20");
    }
    EXPECT_EQ(parse(many),
              std::vector<std::string>{"error: the list names more than 65536 addresses"});
}

}  // namespace
