/*
 * Keeps two commissioning values, a file name and an address list, as texts in the current user's
 * tools key. Both reads go through read_text, which turns a missing key, a missing value, another
 * value type and an empty text alike into nothing.
 */
#include "device_manager/commissioning_settings.h"

#include "common_logic/registry_settings.h"
#include "network/probe_addresses.h"
#include "platform/registry.h"

using platform::RegistryRoot;
using platform::RegistryValue;

namespace {

std::optional<std::string> read_text(platform::Registry& registry, std::string_view name) {
    if (!registry.open_key(RegistryRoot::current_user, tools_key, false)) {
        return std::nullopt;
    }
    const std::optional<RegistryValue> value =
        registry.read_value(RegistryRoot::current_user, tools_key, name);
    // An empty text counts as no value, which is how write_plan_file with an empty path forgets
    // the list.
    if (!value || value->type != RegistryValue::Type::text || value->text.empty()) {
        return std::nullopt;
    }
    return value->text;
}

}  // namespace

std::optional<std::string> read_plan_file(platform::Registry& registry) {
    return read_text(registry, "plan_file");
}

bool write_plan_file(platform::Registry& registry, const std::string& path) {
    return registry.open_key(RegistryRoot::current_user, tools_key, true) &&
           registry.write_value(RegistryRoot::current_user, tools_key, "plan_file",
                                RegistryValue::of_text(path));
}

std::optional<std::vector<std::uint32_t>> read_probe_addresses(platform::Registry& registry,
                                                               std::string& error) {
    const std::optional<std::string> list = read_text(registry, "probe_addresses");
    // The cleared error lets the caller tell a list that was never kept from one that is
    // malformed.
    if (!list) {
        error.clear();
        return std::nullopt;
    }
    return Network::parse_probe_addresses(*list, error);
}
