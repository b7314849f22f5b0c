#include "platform/environment_internet_settings.h"

#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

std::string_view variable(const char* lower, const char* upper) {
    const char* value = std::getenv(lower);
    if (value == nullptr || *value == '\0') {
        value = std::getenv(upper);
    }
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// "http://user:secret@host:8080/" gives "host:8080": scheme, credentials and path left out.
std::string server_of(std::string_view url) {
    if (const auto scheme = url.find("://"); scheme != std::string_view::npos) {
        url.remove_prefix(scheme + 3);
    }
    url = url.substr(0, url.find('/'));
    if (const auto at = url.rfind('@'); at != std::string_view::npos) {
        url.remove_prefix(at + 1);
    }
    return std::string(url);
}

}  // namespace

std::optional<ProxyInfo> EnvironmentInternetSettings::query_proxy() {
    ProxyInfo info;
    info.proxy_server = server_of(variable("http_proxy", "HTTP_PROXY"));
    info.access_type = info.proxy_server.empty() ? proxy_access_direct : proxy_access_proxy;
    for (char c : variable("no_proxy", "NO_PROXY")) {
        info.proxy_bypass += c == ',' ? ' ' : c;
    }
    return info;
}

bool EnvironmentInternetSettings::set_proxy(const ProxyInfo&) {
    return false;
}

}  // namespace platform
