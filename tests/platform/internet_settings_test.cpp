#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/child_process.h"
#include "platform/desktop_internet_settings.h"
#include "platform/environment_internet_settings.h"
#include "platform/gsettings_internet_settings.h"
#include "tests/support/temp_folder.h"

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

// Starting a program that might never look at the proxy asks no gsettings command; the first
// use does, once, and without GNOME's schema takes the environment's read-only settings.
TEST(DesktopInternetSettings, FindOutTheirBackendOnFirstUseNotWhenMade) {
    TempFolder folder;
    const std::filesystem::path log = folder.path() / "asked";
    const std::filesystem::path fake = folder.path() / "gsettings";
    std::ofstream(fake) << "#!/bin/sh\necho \"$*\" >> '" << log.string() << "'\nexit 1\n";
    std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH");
    ::setenv("PATH", (folder.path().string() + ":" + path).c_str(), 1);
    ::unsetenv("http_proxy");
    ::unsetenv("HTTP_PROXY");
    const auto asked = [&] {
        std::ostringstream text;
        text << std::ifstream(log).rdbuf();
        return text.str();
    };

    const auto settings = platform::desktop_internet_settings();
    EXPECT_EQ(asked(), "");
    EXPECT_EQ(settings->query_proxy(), (ProxyInfo{platform::proxy_access_direct, "", ""}));
    EXPECT_TRUE(settings->read_only());
    settings->query_proxy();
    EXPECT_EQ(asked(), "list-keys org.gnome.system.proxy\n");
    ::setenv("PATH", path.c_str(), 1);
}

// GNOME's settings in a key file of a temporary configuration folder, never the desktop's own.
class GsettingsInternetSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("GSETTINGS_BACKEND", "keyfile", 1);
        ::setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
        if (!platform::GsettingsInternetSettings::available()) {
            GTEST_SKIP() << "gsettings or the proxy schema is not installed";
        }
    }

    static void gsettings_set(const char* schema, const char* key, const char* value) {
        const auto result = platform::run_child_process({"gsettings", "set", schema, key, value});
        ASSERT_TRUE(result && result->exit_status == 0);
    }

    TempFolder folder;
    platform::GsettingsInternetSettings settings;
};

TEST_F(GsettingsInternetSettingsTest, ModesAndIgnoredHostsAreReadAsProxyInformation) {
    gsettings_set("org.gnome.system.proxy.http", "host", "proxy.example");
    gsettings_set("org.gnome.system.proxy.http", "port", "8080");
    gsettings_set("org.gnome.system.proxy", "ignore-hosts", "['localhost', \"it's\", '10.*']");
    const std::vector<std::pair<const char*, std::uint32_t>> modes = {
        {"none", platform::proxy_access_direct},
        {"manual", platform::proxy_access_proxy},
        {"auto", platform::proxy_access_preconfig}};
    for (const auto& [mode, access_type] : modes) {
        SCOPED_TRACE(mode);
        gsettings_set("org.gnome.system.proxy", "mode", mode);
        EXPECT_EQ(settings.query_proxy(),
                  (ProxyInfo{access_type, "proxy.example:8080", "localhost it's 10.*"}));
    }
}

TEST_F(GsettingsInternetSettingsTest, SettingStoresModeAndBypassListButNeverTheServer) {
    gsettings_set("org.gnome.system.proxy.http", "host", "proxy.example");
    gsettings_set("org.gnome.system.proxy.http", "port", "3128");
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

}  // namespace
