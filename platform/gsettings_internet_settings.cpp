#include "platform/gsettings_internet_settings.h"

#include <gio/gio.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

namespace {

constexpr const char* proxy_schema = "org.gnome.system.proxy";
constexpr const char* http_schema = "org.gnome.system.proxy.http";

struct ObjectUnref {
    void operator()(GSettings* settings) const { g_object_unref(settings); }
};
using Settings = std::unique_ptr<GSettings, ObjectUnref>;

// Whether the schema is installed with its keys of these types, as GVariant type strings
// ({"mode", "s"}): a key missing or of another type would be a programming error to GSettings.
bool schema_has(const char* id, std::initializer_list<std::pair<const char*, const char*>> keys) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema =
        source != nullptr ? g_settings_schema_source_lookup(source, id, TRUE) : nullptr;
    if (schema == nullptr) {
        return false;
    }
    const bool all = std::all_of(keys.begin(), keys.end(), [schema](const auto& key) {
        if (!g_settings_schema_has_key(schema, key.first)) {
            return false;
        }
        GSettingsSchemaKey* found = g_settings_schema_get_key(schema, key.first);
        const bool typed = g_variant_type_equal(g_settings_schema_key_get_value_type(found),
                                                G_VARIANT_TYPE(key.second));
        g_settings_schema_key_unref(found);
        return typed;
    });
    g_settings_schema_unref(schema);
    return all;
}

bool schemas_installed() {
    return schema_has(proxy_schema, {{"mode", "s"}, {"ignore-hosts", "as"}}) &&
           schema_has(http_schema, {{"host", "s"}, {"port", "i"}});
}

std::string string_of(GSettings* settings, const char* key) {
    gchar* value = g_settings_get_string(settings, key);
    std::string text = value != nullptr ? value : "";
    g_free(value);
    return text;
}

std::vector<std::string> strings_of(GSettings* settings, const char* key) {
    gchar** values = g_settings_get_strv(settings, key);
    std::vector<std::string> texts;
    for (gchar** value = values; value != nullptr && *value != nullptr; ++value) {
        texts.emplace_back(*value);
    }
    g_strfreev(values);
    return texts;
}

// "host:port" of the HTTP proxy, empty without a host.
std::string proxy_server() {
    const Settings http(g_settings_new(http_schema));
    const std::string host = string_of(http.get(), "host");
    return host.empty() ? host
                        : host + ":" + std::to_string(g_settings_get_int(http.get(), "port"));
}

// The parts of a text split at white space and ';', as the bypass text has them.
std::vector<std::string> parts_of(std::string_view text) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        const auto end = text.find_first_of("; \t\r\n");
        if (end != 0) {
            parts.emplace_back(text.substr(0, end));
        }
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return parts;
}

// GNOME's new list (see the class): the bypass text's parts in order, where each kept held entry
// stands at its first part, and a held entry kept without parts in the text (the server) stands
// just before the next held entry written, or at the end.
std::vector<std::string> merged_entries(const std::vector<std::string>& held,
                                        std::string_view bypass, const std::string& server) {
    const std::vector<std::string> parts = parts_of(bypass);
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::vector<std::size_t> owner(parts.size(), none);  // the held entry that claims the part
    std::vector<bool> kept(held.size(), false);
    std::vector<bool> claims(held.size(), false);
    for (std::size_t h = 0; h < held.size(); ++h) {
        std::vector<std::size_t> claimed;
        bool whole = true;
        for (const std::string& part : parts_of(held[h])) {
            std::size_t i = 0;
            while (i < parts.size() &&
                   (owner[i] != none || parts[i] != part ||
                    std::find(claimed.begin(), claimed.end(), i) != claimed.end())) {
                ++i;
            }
            if (i == parts.size()) {
                whole = false;
                break;
            }
            claimed.push_back(i);
        }
        for (const std::size_t i : whole ? claimed : std::vector<std::size_t>{}) {
            owner[i] = h;
        }
        kept[h] = whole || (!server.empty() && held[h] == server);
        claims[h] = whole && !claimed.empty();
    }
    std::vector<std::string> entries;
    std::vector<bool> written(held.size(), false);
    std::size_t next_held = 0;
    const auto write_unclaimed_before = [&](std::size_t end) {
        for (; next_held < end; ++next_held) {
            if (kept[next_held] && !claims[next_held]) {
                entries.push_back(held[next_held]);
            }
        }
    };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t h = owner[i];
        if (h == none) {
            entries.push_back(parts[i]);
        } else if (!written[h]) {
            write_unclaimed_before(h);
            next_held = std::max(next_held, h + 1);
            entries.push_back(held[h]);
            written[h] = true;
        }
    }
    write_unclaimed_before(held.size());
    return entries;
}

}  // namespace

bool GsettingsInternetSettings::available() {
    return schemas_installed();
}

std::optional<ProxyInfo> GsettingsInternetSettings::query_proxy() {
    if (!schemas_installed()) {
        return std::nullopt;
    }
    const Settings proxy(g_settings_new(proxy_schema));
    const std::string mode = string_of(proxy.get(), "mode");
    ProxyInfo info;
    if (mode == "none") {
        info.access_type = proxy_access_direct;
    } else if (mode == "manual") {
        info.access_type = proxy_access_proxy;
    } else if (mode == "auto") {
        info.access_type = proxy_access_preconfig;
    } else {
        return std::nullopt;
    }
    info.proxy_server = proxy_server();
    for (const std::string& host : strings_of(proxy.get(), "ignore-hosts")) {
        info.proxy_bypass += (info.proxy_bypass.empty() ? "" : " ") + host;
    }
    return info;
}

bool GsettingsInternetSettings::set_proxy(const ProxyInfo& info) {
    const char* mode = info.access_type == proxy_access_direct      ? "none"
                       : info.access_type == proxy_access_proxy     ? "manual"
                       : info.access_type == proxy_access_preconfig ? "auto"
                                                                    : nullptr;
    if (mode == nullptr || !schemas_installed() || proxy_server() != info.proxy_server) {
        return false;
    }
    const Settings proxy(g_settings_new(proxy_schema));
    const std::vector<std::string> entries = merged_entries(strings_of(proxy.get(), "ignore-hosts"),
                                                            info.proxy_bypass, info.proxy_server);
    std::vector<const gchar*> list;
    for (const std::string& entry : entries) {
        list.push_back(entry.c_str());
    }
    list.push_back(nullptr);
    // Both keys change together or neither does.
    g_settings_delay(proxy.get());
    const bool set = g_settings_set_strv(proxy.get(), "ignore-hosts", list.data()) &&
                     g_settings_set_string(proxy.get(), "mode", mode);
    if (!set) {
        g_settings_revert(proxy.get());
        return false;
    }
    g_settings_apply(proxy.get());
    g_settings_sync();
    return true;
}

}  // namespace platform
