// Fuzzes the proxy bypass handling: a device and the desktop's proxy settings come from the
// input; check_proxy decides whether the device needs an exemption, add_proxy_bypass stores
// one, after which the device passes without a warning.
//
// Input: four bytes of device address, one byte of access type, then the proxy server and the
// bypass list separated by a NUL.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>

#include "common_logic/proxy_bypass.h"
#include "common_logic/warning_dialogs.h"
#include "fuzz/fuzz_property.h"
#include "network/ipv4_text.h"
#include "network/zenk_device.h"
#include "tests/fakes/memory_internet_settings.h"

namespace {

// Counts the proxy warnings and answers each with the given choice.
class CountingDialogs final : public WarningDialogs {
  public:
    explicit CountingDialogs(bool answer) : answer_(answer) {}
    bool show_dialup_warning(const Network::ZenkDevice&) override { return answer_; }
    bool show_proxy_warning(const Network::ZenkDevice&) override {
        ++proxy_warnings;
        return answer_;
    }
    int proxy_warnings = 0;

  private:
    bool answer_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) {
        return 0;
    }
    std::uint32_t address = 0;
    std::memcpy(&address, data, sizeof address);
    const std::uint8_t access = data[4];
    const std::string_view rest(reinterpret_cast<const char*>(data + 5), size - 5);
    const std::size_t separator = std::min(rest.find('\0'), rest.size());

    platform::MemoryInternetSettings settings;
    settings.proxy = platform::ProxyInfo{
        static_cast<std::uint32_t>(access & 0x03), std::string(rest.substr(0, separator)),
        std::string(rest.substr(std::min(separator + 1, rest.size())))};
    settings.set_succeeds = (access & 0x04) == 0;

    Network::DeviceValues values;
    values.ip_address = address;
    const Network::ZenkDevice device(0, values);
    ProxyBypassLedger bypassed;

    const std::string dotted = Network::dotted_address(address);
    std::istringstream entries(settings.proxy->proxy_bypass);
    bool covered = false;  // by an entry of the list as it was, as itself or inside a network
    for (std::string entry; entries >> entry;) {
        const BypassPattern pattern = bypass_pattern_to_address(entry);
        const auto pattern_address = Network::parse_dotted_address(pattern.address);
        // An IPv6 entry (one with a ':') names no IPv4 address and comes back as it is.
        const bool ipv4_form = std::isdigit(static_cast<unsigned char>(entry.front())) &&
                               entry.find(':') == std::string::npos;
        require_property(!ipv4_form || pattern_address.has_value(),
                         "an IPv4 entry starting with a digit gives a dotted address");
        require_property(
            entry.find(':') == std::string::npos || (pattern.address == entry && pattern.mask == 0),
            "an IPv6 entry comes back unchanged");
        covered =
            covered || (pattern_address && ((*pattern_address ^ address) & ~pattern.mask) == 0);
    }
    CountingDialogs refusing(false);
    const bool passes = check_proxy(device, settings, bypassed, refusing);
    require_property(passes == (refusing.proxy_warnings == 0),
                     "the device is held back only by a refused warning");

    // An entry that names the device's address exempts it (255.255.255.255 is what no address
    // converts to, so it names nothing).
    if (address != 0xFFFFFFFFu) {
        platform::MemoryInternetSettings named = settings;
        named.proxy->proxy_bypass += " " + dotted;
        CountingDialogs asking(false);
        require_property(check_proxy(device, named, bypassed, asking) && asking.proxy_warnings == 0,
                         "a bypass entry with the device's address exempts it");
    }

    const bool added = add_proxy_bypass(device, settings, bypassed);
    require_property(added == settings.set_succeeds, "the bypass is added when it can be stored");
    if (added) {
        const std::string& stored = settings.proxy->proxy_bypass;
        require_property(
            dotted == settings.proxy->proxy_server || stored.starts_with(dotted) || covered,
            "the device's address comes first in the list unless an entry covered it");
        require_property(stored.find_first_of(" \t\r\n\v\f") == std::string::npos,
                         "the stored entries are separated by semicolons only");
        CountingDialogs after(false);
        require_property(
            check_proxy(device, settings, bypassed, after) && after.proxy_warnings == 0,
            "an exempted device passes without a warning");
    }
    return 0;
}
