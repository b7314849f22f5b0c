#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/internet_settings.h"

namespace Network {
struct ZenkDevice;
}
class WarningDialogs;

// One proxy bypass entry as an address and a wildcard mask, both in network byte order.
struct BypassPattern {
    std::string address;  // dotted text, or the entry itself when it is no address
    std::uint32_t mask = 0;

    friend bool operator==(const BypassPattern&, const BypassPattern&) = default;
};

// The device addresses (network byte order) that this process put into the proxy bypass list; the
// proxy check lets them through without asking again.
class ProxyBypassLedger {
  public:
    bool holds(std::uint32_t address) const;
    void add(std::uint32_t address) { addresses_.push_back(address); }
    const std::vector<std::uint32_t>& addresses() const { return addresses_; }

  private:
    std::vector<std::uint32_t> addresses_;
};

// "192.168.*" gives 192.168.255.255 with the last two octets wild, and so does the network entry
// "192.168.0.0/16"; an entry that does not start with a digit, or an IPv6 entry (one with a
// ':'), comes back unchanged with no wildcard.
BypassPattern bypass_pattern_to_address(std::string_view entry);

// True to go on opening the device's web page: there is no proxy, the ledger holds the device's
// address, a bypass entry covers it, or the proxy warning got the address exempted. False when the
// proxy settings cannot be read.
bool check_proxy(const Network::ZenkDevice& device, platform::InternetSettings& settings,
                 const ProxyBypassLedger& bypassed, WarningDialogs& dialogs);

// Puts the device's address first in the bypass list, unless an entry covers it already, and
// notes it in the ledger. True when the new list was stored.
bool add_proxy_bypass(const Network::ZenkDevice& device, platform::InternetSettings& settings,
                      ProxyBypassLedger& bypassed);

bool set_proxy_options(platform::InternetSettings& settings, std::uint32_t access_type,
                       const std::string& proxy_server, const std::string& proxy_bypass);
