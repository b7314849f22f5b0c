#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "common_logic/device_opening.h"
#include "common_logic/language_manager.h"
#include "common_logic/open_failure_notice.h"
#include "common_logic/proxy_bypass.h"
#include "common_logic/registry_settings.h"
#include "common_logic/warning_dialogs.h"
#include "network/socket_headers.h"
#include "network/zenk_device.h"
#include "tests/fakes/memory_internet_settings.h"
#include "tests/fakes/memory_registry.h"
#include "tests/fakes/recording_shell.h"

namespace {

using platform::ProxyInfo;
using platform::RegistryValue;

// Answers the warnings as told and counts them.
class ScriptedDialogs final : public WarningDialogs {
  public:
    std::function<bool(const Network::ZenkDevice&)> proxy_answer = [](auto&) { return false; };
    bool dialup_answer = true;
    int dialup_shown = 0;
    int proxy_shown = 0;

    bool show_dialup_warning(const Network::ZenkDevice&) override {
        ++dialup_shown;
        return dialup_answer;
    }
    bool show_proxy_warning(const Network::ZenkDevice& device) override {
        ++proxy_shown;
        return proxy_answer(device);
    }
};

// Notes every address it is told could not be opened.
class RecordingFailureNotice final : public OpenFailureNotice {
  public:
    std::vector<std::string> told;
    void tell_open_failed(const std::string& address) override { told.push_back(address); }
};

class DeviceHelpersTest : public ::testing::Test {
  protected:
    Network::ZenkDevice device(const char* address, std::uint32_t services = 7) {
        Network::DeviceValues values;
        values.services = services;
        values.ip_address = inet_addr(address);
        return Network::ZenkDevice(0, values);
    }

    void set_autodial(const RegistryValue& value) {
        registry.current_user.ensure_key(internet_settings_key).set_value("EnableAutodial", value);
    }

    platform::MemoryRegistry registry;
    ProxyBypassLedger bypassed;
    platform::RecordingShell shell;
    platform::MemoryInternetSettings internet;
    ScriptedDialogs dialogs;
    RecordingFailureNotice failures;
    DeviceOpeningServices services{shell, internet, registry, bypassed, dialogs, failures};
};

TEST(BypassPattern, EntriesBecomeAddressAndWildcardMask) {
    struct Case {
        const char* entry;
        const char* address;
        std::uint32_t host_mask;
    };
    const std::vector<Case> cases = {
        {"192.168.*", "192.168.255.255", 0x0000FFFF},
        {"10.0.0.5", "10.0.0.5", 0},
        {"10", "10.255.255.255", 0x00FFFFFF},
        {"10.*.3", "10.255.3.255", 0x00FF00FF},
        {"1.2..4", "1.2.255.255", 0x0000FFFF},  // an empty part ends the entry
        {"1a.2b", "1.2.255.255", 0x0000FFFF},   // a part counts up to its first non-digit
        {"10.0.0.300", "10.0.0.44", 0},         // only the low eight bits of a part count
        {"<local>", "<local>", 0},
        {"localhost", "localhost", 0},
        {"*.example", "*.example", 0},
        {"", "", 0},
        // Network entries, as the desktop's proxy settings store them, cover their network.
        {"192.168.0.0/16", "192.168.255.255", 0x0000FFFF},
        {"10.0.0.0/8", "10.255.255.255", 0x00FFFFFF},
        {"10.0.0.4/30", "10.0.0.7", 0x00000003},
        {"10.0.0.5/32", "10.0.0.5", 0},
        {"0.0.0.0/0", "255.255.255.255", 0xFFFFFFFF},
        {"10.0.0.0/33", "10.0.0.0", 0},  // no network: read as the designed form
        {"10.0/8", "10.0.255.255", 0x0000FFFF},
        // IPv6 entries of the desktop's list name no IPv4 address.
        {"2001:db8::/32", "2001:db8::/32", 0},
        {"10::1", "10::1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(bypass_pattern_to_address(c.entry),
                  (BypassPattern{c.address, htonl(c.host_mask)}));
    }
}

TEST_F(DeviceHelpersTest, ProxyCheckAsksOnlyWhenNoEntryCoversTheDevice) {
    struct Case {
        std::uint32_t access_type;
        const char* bypass;
        bool asks;
    };
    const std::vector<Case> cases = {
        {platform::proxy_access_direct, "", false},
        {4, "", false},
        {platform::proxy_access_proxy, "10.0.0.5", false},
        {platform::proxy_access_proxy, "localhost 10.*", false},
        {platform::proxy_access_preconfig, "192.168.*\t10.0.*\n", false},
        {platform::proxy_access_proxy, "10.0.0.50 10.0.0.6 11.*", true},
        {platform::proxy_access_proxy, "<local> localhost *.example", true},
        {platform::proxy_access_preconfig, "", true},
        {platform::proxy_access_proxy, "*.*.*.*", true},  // gives no usable address
        {platform::proxy_access_proxy, "localhost 192.168.0.0/16 10.0.0.0/8", false},
        {platform::proxy_access_proxy, "10.0.0.4/30", false},
        {platform::proxy_access_proxy, "10.0.0.0/30 10.0.1.0/24 11.0.0.0/8", true},
        {platform::proxy_access_proxy, "10.0.0.0/33", true},
        {platform::proxy_access_proxy, "localhost ::1 10::/16", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bypass);
        for (bool answer : {false, true}) {
            dialogs.proxy_shown = 0;
            dialogs.proxy_answer = [answer](auto&) { return answer; };
            internet.proxy = ProxyInfo{c.access_type, "proxy:8080", c.bypass};
            EXPECT_EQ(check_proxy(device("10.0.0.5"), internet, bypassed, dialogs),
                      !c.asks || answer);
            EXPECT_EQ(dialogs.proxy_shown, c.asks ? 1 : 0);
        }
    }
}

// Only a whole dotted address counts: the "0" before a NUL in an IPv6-looking entry names no
// device, not even one at 0.0.0.0.
TEST_F(DeviceHelpersTest, AnEntryKeptAsItIsCoversNoDevice) {
    dialogs.proxy_answer = [](auto&) { return false; };
    internet.proxy =
        ProxyInfo{platform::proxy_access_proxy, "proxy:8080", std::string("0\0:8080 <local>", 15)};
    EXPECT_FALSE(check_proxy(device("0.0.0.0"), internet, bypassed, dialogs));
    EXPECT_EQ(dialogs.proxy_shown, 1);
}

TEST_F(DeviceHelpersTest, UnreadableProxySettingsRefuseWithoutAsking) {
    internet.proxy.reset();
    EXPECT_FALSE(check_proxy(device("10.0.0.5"), internet, bypassed, dialogs));
    EXPECT_FALSE(add_proxy_bypass(device("10.0.0.5"), internet, bypassed));
    EXPECT_EQ(dialogs.proxy_shown, 0);
    EXPECT_TRUE(internet.set_requests.empty());
}

TEST_F(DeviceHelpersTest, AddingTheBypassPutsTheAddressFirstAndDropsTheServer) {
    internet.proxy = ProxyInfo{platform::proxy_access_proxy, "proxy:8080",
                               "  localhost\tproxy:8080 <local>\n proxy:80 "};
    ASSERT_TRUE(add_proxy_bypass(device("10.0.0.5"), internet, bypassed));
    ASSERT_EQ(internet.set_requests.size(), 1u);
    EXPECT_EQ(internet.set_requests[0], (ProxyInfo{platform::proxy_access_proxy, "proxy:8080",
                                                   "10.0.0.5;localhost;<local>;proxy:80"}));
    EXPECT_EQ(bypassed.addresses(), std::vector<std::uint32_t>{inet_addr("10.0.0.5")});
}

TEST_F(DeviceHelpersTest, AddingTheBypassLeavesOutAnAddressThatANetworkEntryCovers) {
    internet.proxy = ProxyInfo{platform::proxy_access_proxy, "proxy:8080",
                               "192.168.0.0/16 10.0.0.0/8 proxy:8080"};
    ASSERT_TRUE(add_proxy_bypass(device("10.0.0.5"), internet, bypassed));
    ASSERT_EQ(internet.set_requests.size(), 1u);
    EXPECT_EQ(internet.set_requests[0].proxy_bypass, "192.168.0.0/16;10.0.0.0/8");

    internet.proxy->proxy_bypass = "10.0.1.0/24";
    ASSERT_TRUE(add_proxy_bypass(device("10.0.0.5"), internet, bypassed));
    EXPECT_EQ(internet.set_requests.back().proxy_bypass, "10.0.0.5;10.0.1.0/24");
}

TEST_F(DeviceHelpersTest, FailedBypassStoreIsNotRemembered) {
    internet.proxy = ProxyInfo{platform::proxy_access_proxy, "proxy:8080", ""};
    internet.set_succeeds = false;
    dialogs.proxy_answer = [this](auto& d) { return add_proxy_bypass(d, internet, bypassed); };
    EXPECT_FALSE(check_proxy(device("10.0.0.5"), internet, bypassed, dialogs));
    EXPECT_TRUE(bypassed.addresses().empty());
    EXPECT_FALSE(check_proxy(device("10.0.0.5"), internet, bypassed, dialogs));
    EXPECT_EQ(dialogs.proxy_shown, 2);
}

TEST_F(DeviceHelpersTest, OnceConfirmedAddressSkipsTheProxyCheck) {
    internet.proxy = ProxyInfo{platform::proxy_access_proxy, "proxy:8080", "<local>"};
    dialogs.proxy_answer = [this](auto& d) { return add_proxy_bypass(d, internet, bypassed); };
    ASSERT_TRUE(check_proxy(device("10.0.0.5"), internet, bypassed, dialogs));
    internet.proxy->proxy_bypass = "<local>";  // as if the desktop no longer listed it
    EXPECT_TRUE(check_proxy(device("10.0.0.5"), internet, bypassed, dialogs));
    EXPECT_EQ(dialogs.proxy_shown, 1);
    EXPECT_TRUE(
        check_proxy(device("10.0.0.6"), internet, bypassed, dialogs));  // another device is asked
    EXPECT_EQ(dialogs.proxy_shown, 2);
}

TEST_F(DeviceHelpersTest, DialupWarningOnlyForANumberOtherThanZero) {
    struct Case {
        const char* what;
        std::optional<RegistryValue> value;
        bool asks;
    };
    const std::vector<Case> cases = {
        {"number 1", RegistryValue::of_number(1), true},
        {"number 0", RegistryValue::of_number(0), false},
        {"text 1", RegistryValue::of_text("1"), false},
        {"other type", RegistryValue{RegistryValue::Type::other, "hex:01,00,00,00", 0}, false},
        {"no value", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        registry.current_user = {};
        if (c.value) {
            set_autodial(*c.value);
        }
        for (bool answer : {false, true}) {
            dialogs.dialup_shown = 0;
            dialogs.dialup_answer = answer;
            EXPECT_EQ(check_dialup(device("10.0.0.5"), registry, dialogs), !c.asks || answer);
            EXPECT_EQ(dialogs.dialup_shown, c.asks ? 1 : 0);
        }
    }
}

TEST_F(DeviceHelpersTest, DialupIsOffWithoutAnInternetSettingsKeyOrRegistry) {
    EXPECT_TRUE(check_dialup(device("10.0.0.5"), registry, dialogs));
    EXPECT_TRUE(disable_autodial(registry));
    EXPECT_TRUE(registry.current_user.keys().empty());  // the key is never created

    registry.current_user_fails = true;
    EXPECT_TRUE(check_dialup(device("10.0.0.5"), registry, dialogs));
    EXPECT_TRUE(disable_autodial(registry));
    EXPECT_EQ(dialogs.dialup_shown, 0);
}

TEST(DiscoveryRequestsSetting, IsTheUsersNumberFromOneToFiveOrElseThree) {
    struct Case {
        const char* what;
        std::optional<RegistryValue> value;
        int requests;
    };
    const Case cases[] = {
        {"number 1", RegistryValue::of_number(1), 1}, {"number 5", RegistryValue::of_number(5), 5},
        {"number 0", RegistryValue::of_number(0), 3}, {"number 6", RegistryValue::of_number(6), 3},
        {"text 2", RegistryValue::of_text("2"), 3},   {"no value", std::nullopt, 3},
    };
    for (const Case& c : cases) {
        platform::MemoryRegistry registry;
        if (c.value) {
            registry.current_user.ensure_key(tools_key).set_value("discovery_requests", *c.value);
        }
        EXPECT_EQ(read_discovery_requests(registry), c.requests) << c.what;
    }
    platform::MemoryRegistry failing;
    failing.current_user_fails = true;
    EXPECT_EQ(read_discovery_requests(failing), 3);
}

TEST_F(DeviceHelpersTest, DisablingAutodialStoresZero) {
    set_autodial(RegistryValue::of_number(1));
    EXPECT_TRUE(disable_autodial(registry));
    EXPECT_EQ(*registry.current_user.find_key(internet_settings_key)->find_value("EnableAutodial"),
              RegistryValue::of_number(0));
    EXPECT_TRUE(check_dialup(device("10.0.0.5"), registry, dialogs));
    EXPECT_EQ(dialogs.dialup_shown, 0);
}

TEST_F(DeviceHelpersTest, OpeningUsesTheServiceSchemeAndChecksOnlyTheWebPage) {
    set_autodial(RegistryValue::of_number(1));
    internet.proxy = ProxyInfo{platform::proxy_access_proxy, "proxy:8080", ""};
    dialogs.proxy_answer = [](auto&) { return true; };
    const auto d = device("192.168.10.33", 7);
    EXPECT_TRUE(open_device(d, DeviceService::telnet, services));
    EXPECT_TRUE(open_device(d, DeviceService::ftp, services));
    EXPECT_EQ(dialogs.dialup_shown + dialogs.proxy_shown, 0);
    EXPECT_TRUE(open_device(d, DeviceService::web_page, services));
    EXPECT_EQ(dialogs.dialup_shown, 1);
    EXPECT_EQ(dialogs.proxy_shown, 1);
    EXPECT_EQ(shell.opened,
              (std::vector<std::string>{"telnet://192.168.10.33", "ftp://192.168.10.33",
                                        "http://192.168.10.33"}));
}

TEST_F(DeviceHelpersTest, AnAddressTheShellCannotOpenIsToldAndIsAFailedOpen) {
    shell.open_succeeds = false;
    const auto d = device("192.168.10.33", 7);
    EXPECT_FALSE(open_device(d, DeviceService::web_page, services));
    EXPECT_FALSE(open_device(d, DeviceService::telnet, services));
    EXPECT_EQ(failures.told,
              (std::vector<std::string>{"http://192.168.10.33", "telnet://192.168.10.33"}));
    shell.open_succeeds = true;
    EXPECT_TRUE(open_device(d, DeviceService::ftp, services));
    EXPECT_EQ(failures.told.size(), 2u);
}

TEST_F(DeviceHelpersTest, RefusedCheckOpensNothing) {
    internet.proxy = ProxyInfo{platform::proxy_access_proxy, "proxy:8080", ""};
    EXPECT_FALSE(open_device(device("10.0.0.5"), DeviceService::web_page, services));
    internet.proxy.reset();
    EXPECT_FALSE(open_device(device("10.0.0.5"), DeviceService::web_page, services));
    EXPECT_TRUE(shell.opened.empty());
}

TEST_F(DeviceHelpersTest, ServiceNotOfferedIsNeverOpened) {
    set_autodial(RegistryValue::of_number(1));
    for (std::uint32_t bits : {0u, 0xF8u}) {
        for (auto service : {DeviceService::web_page, DeviceService::telnet, DeviceService::ftp}) {
            EXPECT_FALSE(open_device(device("10.0.0.5", bits), service, services));
        }
    }
    EXPECT_FALSE(open_device(device("10.0.0.5", 0b110), DeviceService::web_page, services));
    EXPECT_FALSE(open_device(device("10.0.0.5", 0b101), DeviceService::telnet, services));
    EXPECT_FALSE(open_device(device("10.0.0.5", 0b011), DeviceService::ftp, services));
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_EQ(dialogs.dialup_shown, 0);
}

TEST(DetailsDocument, OnlyPlainFileNamesInsideDocsAreOpened) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"proxy_help.pdf", true},
        {"../secret.pdf", false},
        {"sub/x.pdf", false},
        {"sub\\x.pdf", false},
        {"..", false},
        {".", false},
        {"", false},
        {"/etc/passwd", false},
        {"a..pdf", true},
        {"...", true},
    };
    for (const auto& [label, opens] : cases) {
        SCOPED_TRACE(label);
        Language::Manager catalogue;
        auto& location =
            *catalogue.locations.emplace_back(std::make_unique<Language::Location>(1, &catalogue));
        location.items.push_back({"proxy_details_pdf", label, "", "", &location});
        catalogue.select_language(1);
        platform::RecordingShell shell;
        open_details_document("proxy_details_pdf", catalogue, shell);
        EXPECT_EQ(shell.opened,
                  opens ? std::vector<std::string>{"docs/" + label} : std::vector<std::string>{});
    }
}

}  // namespace
