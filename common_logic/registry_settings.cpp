#include "common_logic/registry_settings.h"

#include <string>

#include "common_logic/leading_number.h"
#include "network/discovery_settings.h"

using platform::RegistryRoot;
using platform::RegistryValue;

namespace {

bool number_set(platform::Registry& registry, RegistryRoot root, std::string_view key,
                std::string_view name) {
    const auto value = registry.read_value(root, key, name);
    return value && value->type == RegistryValue::Type::number && value->number != 0;
}

}  // namespace

int language_id_of_code(std::string_view code) {
    code.remove_prefix(std::min<std::size_t>(3, code.size()));
    const int id = leading_number(code);
    return id == 0 ? 1 : id;
}

std::string_view language_code_of_locale(std::string_view locale) {
    // "de", "de_AT", "de.UTF-8", "de@euro": the language part ends at the first of "_.@".
    const bool german = locale.substr(0, locale.find_first_of("_.@")) == "de";
    return german ? "de_2" : "xx_0";
}

int read_language_setting(platform::Registry& registry, std::string_view desktop_locale) {
    if (!registry.open_key(RegistryRoot::local_machine, tools_key, true)) {
        return 0;
    }
    const auto value = registry.read_value(RegistryRoot::local_machine, tools_key, "language");
    const bool text = value && value->type == RegistryValue::Type::text;
    return language_id_of_code(text ? std::string_view(value->text)
                                    : language_code_of_locale(desktop_locale));
}

bool read_dialup_dont_ask(platform::Registry& registry) {
    return registry.open_key(RegistryRoot::current_user, tools_key, true) &&
           number_set(registry, RegistryRoot::current_user, tools_key, "dialup_dont_ask");
}

bool write_dialup_dont_ask(platform::Registry& registry) {
    return registry.open_key(RegistryRoot::current_user, tools_key, true) &&
           registry.write_value(RegistryRoot::current_user, tools_key, "dialup_dont_ask",
                                RegistryValue::of_number(1));
}

int read_discovery_requests(platform::Registry& registry) {
    using Network::DiscoverySettings;
    const auto value =
        registry.read_value(RegistryRoot::current_user, tools_key, "discovery_requests");
    if (value && value->type == RegistryValue::Type::number &&
        value->number >= DiscoverySettings::fewest_discovery_requests &&
        value->number <= DiscoverySettings::most_discovery_requests) {
        return static_cast<int>(value->number);
    }
    return DiscoverySettings::default_discovery_requests;
}

bool autodial_enabled(platform::Registry& registry) {
    return number_set(registry, RegistryRoot::current_user, internet_settings_key,
                      "EnableAutodial");
}

bool write_autodial_off(platform::Registry& registry) {
    return registry.write_value(RegistryRoot::current_user, internet_settings_key, "EnableAutodial",
                                RegistryValue::of_number(0));
}
