#include "platform/gsettings_internet_settings.h"

#include <string_view>
#include <vector>

#include "platform/backslash_quoting.h"
#include "platform/child_process.h"

namespace platform {

namespace {

constexpr const char* proxy_schema = "org.gnome.system.proxy";
constexpr const char* http_schema = "org.gnome.system.proxy.http";

ChildProcessOptions capturing() {
    ChildProcessOptions options;
    options.capture_output = true;
    return options;
}

std::optional<std::string> gsettings_get(const char* schema, const char* key) {
    auto result = run_child_process({"gsettings", "get", schema, key}, capturing());
    if (!result || result->exit_status != 0) {
        return std::nullopt;
    }
    return std::move(result->output);
}

bool gsettings_set(const char* schema, const char* key, const std::string& value) {
    const auto result = run_child_process({"gsettings", "set", schema, key, value});
    return result && result->exit_status == 0;
}

void skip_blanks(std::string_view& s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
}

// Reads one string in GVariant text form ('text' or "text", backslash escapes) from the front.
std::optional<std::string> take_string(std::string_view& s) {
    skip_blanks(s);
    if (s.empty() || (s.front() != '\'' && s.front() != '"')) {
        return std::nullopt;
    }
    return take_backslash_quoted(s, s.front(), OtherEscapes::c_style);
}

// A string array in GVariant text form: ['a', 'b'] or @as [].
std::optional<std::vector<std::string>> parse_string_array(std::string_view s) {
    skip_blanks(s);
    if (s.starts_with("@as")) {
        s.remove_prefix(3);
        skip_blanks(s);
    }
    if (s.empty() || s.front() != '[') {
        return std::nullopt;
    }
    s.remove_prefix(1);
    std::vector<std::string> items;
    skip_blanks(s);
    while (!s.empty() && s.front() != ']') {
        auto item = take_string(s);
        if (!item) {
            return std::nullopt;
        }
        items.push_back(std::move(*item));
        skip_blanks(s);
        if (!s.empty() && s.front() == ',') {
            s.remove_prefix(1);
        }
        skip_blanks(s);
    }
    if (s.empty()) {
        return std::nullopt;
    }
    return items;
}

std::optional<std::string> proxy_server() {
    auto host_text = gsettings_get(http_schema, "host");
    auto port_text = gsettings_get(http_schema, "port");
    if (!host_text || !port_text) {
        return std::nullopt;
    }
    std::string_view host_view = *host_text;
    auto host = take_string(host_view);
    if (!host) {
        return std::nullopt;
    }
    std::string_view port = *port_text;
    skip_blanks(port);
    while (!port.empty() && (port.back() == '\n' || port.back() == ' ')) {
        port.remove_suffix(1);
    }
    if (host->empty()) {
        return std::string();
    }
    return *host + ":" + std::string(port);
}

}  // namespace

bool GsettingsInternetSettings::available() {
    const auto result = run_child_process({"gsettings", "list-keys", proxy_schema}, capturing());
    return result && result->exit_status == 0;
}

std::optional<ProxyInfo> GsettingsInternetSettings::query_proxy() {
    auto mode_text = gsettings_get(proxy_schema, "mode");
    auto hosts_text = gsettings_get(proxy_schema, "ignore-hosts");
    auto server = proxy_server();
    if (!mode_text || !hosts_text || !server) {
        return std::nullopt;
    }
    std::string_view mode_view = *mode_text;
    const auto mode = take_string(mode_view);
    const auto hosts = parse_string_array(*hosts_text);
    if (!mode || !hosts) {
        return std::nullopt;
    }
    ProxyInfo info;
    if (*mode == "none") {
        info.access_type = proxy_access_direct;
    } else if (*mode == "manual") {
        info.access_type = proxy_access_proxy;
    } else if (*mode == "auto") {
        info.access_type = proxy_access_preconfig;
    } else {
        return std::nullopt;
    }
    info.proxy_server = std::move(*server);
    for (const std::string& host : *hosts) {
        info.proxy_bypass += (info.proxy_bypass.empty() ? "" : " ") + host;
    }
    return info;
}

bool GsettingsInternetSettings::set_proxy(const ProxyInfo& info) {
    const char* mode = info.access_type == proxy_access_direct      ? "none"
                       : info.access_type == proxy_access_proxy     ? "manual"
                       : info.access_type == proxy_access_preconfig ? "auto"
                                                                    : nullptr;
    const auto server = proxy_server();
    if (mode == nullptr || !server || *server != info.proxy_server) {
        return false;
    }
    std::string hosts = "[";
    std::string_view rest = info.proxy_bypass;
    while (!rest.empty()) {
        const auto end = rest.find_first_of("; \t\r\n");
        const std::string_view entry = rest.substr(0, end);
        if (!entry.empty()) {
            hosts += (hosts.size() > 1 ? ", " : "") + backslash_quoted(entry, '\'');
        }
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    hosts += "]";
    return gsettings_set(proxy_schema, "ignore-hosts", hosts) &&
           gsettings_set(proxy_schema, "mode", backslash_quoted(mode, '\''));
}

}  // namespace platform
