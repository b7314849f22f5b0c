#include "platform/win32/win32_internet_settings.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::string_view key = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

std::string text_value(Registry& registry, std::string_view name) {
    const std::optional<RegistryValue> value =
        registry.read_value(RegistryRoot::current_user, key, name);
    return value && value->type == RegistryValue::Type::text ? value->text : std::string();
}

}  // namespace

std::optional<ProxyInfo> Win32InternetSettings::query_proxy() {
    if (!registry_.open_key(RegistryRoot::current_user, key, false)) {
        return ProxyInfo{};  // nothing set: direct
    }
    const std::optional<RegistryValue> enable =
        registry_.read_value(RegistryRoot::current_user, key, "ProxyEnable");
    ProxyInfo info;
    info.access_type = enable && enable->type == RegistryValue::Type::number && enable->number != 0
                           ? proxy_access_proxy
                           : proxy_access_direct;
    info.proxy_server = text_value(registry_, "ProxyServer");
    info.proxy_bypass = text_value(registry_, "ProxyOverride");
    std::replace(info.proxy_bypass.begin(), info.proxy_bypass.end(), ';', ' ');
    return info;
}

bool Win32InternetSettings::set_proxy(const ProxyInfo& info) {
    if ((info.access_type != proxy_access_direct && info.access_type != proxy_access_proxy) ||
        !registry_.open_key(RegistryRoot::current_user, key, true)) {
        return false;
    }
    std::string bypass;
    std::string_view rest = info.proxy_bypass;
    while (!rest.empty()) {
        const auto end = rest.find_first_of("; \t\r\n");
        const std::string_view entry = rest.substr(0, end);
        if (!entry.empty()) {
            bypass += (bypass.empty() ? "" : ";") + std::string(entry);
        }
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    const std::uint32_t enable = info.access_type == proxy_access_proxy ? 1 : 0;
    return registry_.write_value(RegistryRoot::current_user, key, "ProxyServer",
                                 RegistryValue::of_text(info.proxy_server)) &&
           registry_.write_value(RegistryRoot::current_user, key, "ProxyOverride",
                                 RegistryValue::of_text(bypass)) &&
           registry_.write_value(RegistryRoot::current_user, key, "ProxyEnable",
                                 RegistryValue::of_number(enable));
}

}  // namespace platform
