#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/registry.h"

namespace platform {

// The keys and values of one registry root in their stored order.
struct RegistryKey {
    std::string path;  // without a leading backslash
    std::vector<std::pair<std::string, RegistryValue>> values;

    const RegistryValue* find_value(std::string_view name) const;
    void set_value(std::string_view name, const RegistryValue& value);
};

struct RegistryTree {
    std::vector<RegistryKey> keys;

    RegistryKey* find_key(std::string_view path);
    RegistryKey& ensure_key(std::string_view path);
};

// The key path as stored: leading backslashes removed.
std::string_view normal_key_path(std::string_view path);

// Comparison of key and value names, without regard to ASCII letter case.
bool same_registry_name(std::string_view a, std::string_view b);

}  // namespace platform
