#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "common_logic/proxy_bypass.h"
#include "network/zenk_device.h"
#include "platform/environment_internet_settings.h"
#include "platform/gsettings_internet_settings.h"
#include "tests/platform/gnome_proxy_settings.h"

namespace {

using platform::ProxyInfo;

TEST(EnvironmentInternetSettings, ProxyVariablesGiveServerAndBypassListAndCannotBeSet) {
    ::setenv("http_proxy", "http://user:secret@proxy.example:3128/", 1);
    ::setenv("no_proxy", "localhost,10.0.0.0,.example", 1);
    platform::EnvironmentInternetSettings settings;
    EXPECT_EQ(settings.query_proxy(), (ProxyInfo{platform::proxy_access_proxy, "proxy.example:3128",
                                                 "localhost 10.0.0.0 .example"}));
    EXPECT_FALSE(settings.set_proxy({platform::proxy_access_proxy, "proxy.example:3128", "x"}));

    ::unsetenv("http_proxy");
    ::unsetenv("HTTP_PROXY");
    ::unsetenv("no_proxy");
    ::unsetenv("NO_PROXY");
    EXPECT_EQ(settings.query_proxy(), (ProxyInfo{platform::proxy_access_direct, "", ""}));
}

class GsettingsInternetSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!GnomeProxySettings::available()) {
            GTEST_SKIP() << "the proxy schema is not installed";
        }
    }

    GnomeProxySettings gnome;
    platform::GsettingsInternetSettings settings;
};

TEST_F(GsettingsInternetSettingsTest, ModesAndIgnoredHostsAreReadAsProxyInformation) {
    gnome.set_server("proxy.example", 8080);
    gnome.set_ignore_hosts({"localhost", "it's", "10.*"});
    const std::vector<std::pair<const char*, std::uint32_t>> modes = {
        {"none", platform::proxy_access_direct},
        {"manual", platform::proxy_access_proxy},
        {"auto", platform::proxy_access_preconfig}};
    for (const auto& [mode, access_type] : modes) {
        SCOPED_TRACE(mode);
        gnome.set_mode(mode);
        EXPECT_EQ(settings.query_proxy(),
                  (ProxyInfo{access_type, "proxy.example:8080", "localhost it's 10.*"}));
    }
}

TEST_F(GsettingsInternetSettingsTest, SettingStoresModeAndBypassListButNeverTheServer) {
    gnome.set_server("proxy.example", 3128);
    ASSERT_TRUE(settings.set_proxy(
        {platform::proxy_access_proxy, "proxy.example:3128", "10.0.0.5;localhost;a'b"}));
    EXPECT_EQ(settings.query_proxy(), (ProxyInfo{platform::proxy_access_proxy, "proxy.example:3128",
                                                 "10.0.0.5 localhost a'b"}));

    ASSERT_TRUE(settings.set_proxy({platform::proxy_access_direct, "proxy.example:3128", ""}));
    EXPECT_EQ(settings.query_proxy(),
              (ProxyInfo{platform::proxy_access_direct, "proxy.example:3128", ""}));

    EXPECT_FALSE(settings.set_proxy({platform::proxy_access_proxy, "other:1", "x"}));
    EXPECT_FALSE(settings.set_proxy({4, "proxy.example:3128", "x"}));
    EXPECT_EQ(settings.query_proxy(),
              (ProxyInfo{platform::proxy_access_direct, "proxy.example:3128", ""}));
}

// The proxy warning's OK adds the device's address to GNOME's exceptions: every entry that was
// there comes back byte for byte, also those the bypass text cannot hold as one entry.
TEST_F(GsettingsInternetSettingsTest, AddingTheDeviceKeepsEveryEntryAsItWas) {
    gnome.set_server("proxy.example", 3128);
    gnome.set_mode("manual");
    const std::vector<std::string> held{
        "localhost",  "with space",         "semi;colon",     "zw\\u200bsp", "zw\u200bsp",
        "it's \"q\"", "proxy.example:3128", "192.168.0.0/16", "a\tb",        "10.0.0.9"};
    gnome.set_ignore_hosts(held);
    ProxyBypassLedger bypassed;
    Network::DeviceValues values;
    values.ip_address = inet_addr("10.0.0.5");
    const Network::ZenkDevice device(0, values);

    ASSERT_TRUE(add_proxy_bypass(device, settings, bypassed));

    std::vector<std::string> expected{"10.0.0.5"};
    expected.insert(expected.end(), held.begin(), held.end());
    EXPECT_EQ(gnome.ignore_hosts(), expected);
}

}  // namespace
