#pragma once

// What every InternetSettings backend does, as one test body for all of them. A backend's
// fixture type gives `platform::InternetSettings& settings()` on settings of its own, and
// `use_server(text)`, which sets the proxy server as the user would, outside the interface, and
// `available()`, false where the machine lacks what the backend needs.

#include <gtest/gtest.h>

#include "platform/internet_settings.h"

template <class Backend>
class InternetSettingsContract : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!backend.available()) {
            GTEST_SKIP() << "the backend's settings are not on this machine";
        }
    }

    Backend backend;
};
TYPED_TEST_SUITE_P(InternetSettingsContract);

TYPED_TEST_P(InternetSettingsContract, SetSettingsComeBackWithTheBypassListSplitAtSpaces) {
    using platform::ProxyInfo;
    this->backend.use_server("proxy.example:3128");
    platform::InternetSettings& settings = this->backend.settings();
    ASSERT_TRUE(settings.set_proxy(
        {platform::proxy_access_proxy, "proxy.example:3128", "10.0.0.5;localhost 10.*"}));
    EXPECT_EQ(settings.query_proxy(), (ProxyInfo{platform::proxy_access_proxy, "proxy.example:3128",
                                                 "10.0.0.5 localhost 10.*"}));

    ASSERT_TRUE(settings.set_proxy({platform::proxy_access_direct, "proxy.example:3128", ""}));
    EXPECT_EQ(settings.query_proxy(),
              (ProxyInfo{platform::proxy_access_direct, "proxy.example:3128", ""}));
}

TYPED_TEST_P(InternetSettingsContract, AnUnknownAccessTypeIsRefusedAndChangesNothing) {
    this->backend.use_server("proxy.example:3128");
    platform::InternetSettings& settings = this->backend.settings();
    ASSERT_TRUE(settings.set_proxy({platform::proxy_access_proxy, "proxy.example:3128", "a"}));
    const auto before = settings.query_proxy();
    EXPECT_FALSE(settings.set_proxy({4, "proxy.example:3128", "b"}));
    EXPECT_EQ(settings.query_proxy(), before);
}

REGISTER_TYPED_TEST_SUITE_P(InternetSettingsContract,
                            SetSettingsComeBackWithTheBypassListSplitAtSpaces,
                            AnUnknownAccessTypeIsRefusedAndChangesNothing);
