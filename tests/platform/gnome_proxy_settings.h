#pragma once

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gsettings_internet_settings.h"

// GNOME's proxy settings in GSettings' memory backend of this test process, never the desktop's
// own, set and read as the desktop would, outside the InternetSettings interface. Construct it
// before anything in the process uses GSettings.
class GnomeProxySettings {
  public:
    GnomeProxySettings() { ::setenv("GSETTINGS_BACKEND", "memory", 1); }

    static bool available() { return platform::GsettingsInternetSettings::available(); }

    static void set_server(const std::string& host, int port) {
        GSettings* http = g_settings_new("org.gnome.system.proxy.http");
        EXPECT_TRUE(g_settings_set_string(http, "host", host.c_str()));
        EXPECT_TRUE(g_settings_set_int(http, "port", port));
        g_object_unref(http);
    }
    static void set_mode(const char* mode) {
        GSettings* proxy = g_settings_new("org.gnome.system.proxy");
        EXPECT_TRUE(g_settings_set_string(proxy, "mode", mode));
        g_object_unref(proxy);
    }
    static void set_ignore_hosts(const std::vector<std::string>& hosts) {
        std::vector<const gchar*> list;
        for (const std::string& host : hosts) {
            list.push_back(host.c_str());
        }
        list.push_back(nullptr);
        GSettings* proxy = g_settings_new("org.gnome.system.proxy");
        EXPECT_TRUE(g_settings_set_strv(proxy, "ignore-hosts", list.data()));
        g_object_unref(proxy);
    }
    static std::vector<std::string> ignore_hosts() {
        GSettings* proxy = g_settings_new("org.gnome.system.proxy");
        gchar** values = g_settings_get_strv(proxy, "ignore-hosts");
        std::vector<std::string> hosts;
        for (gchar** value = values; *value != nullptr; ++value) {
            hosts.emplace_back(*value);
        }
        g_strfreev(values);
        g_object_unref(proxy);
        return hosts;
    }
};
