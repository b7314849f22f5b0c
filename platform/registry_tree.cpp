#include "platform/registry_tree.h"

#include <algorithm>

namespace platform {

namespace {

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool same_registry_name(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lower(x) == lower(y); });
}

std::string_view normal_key_path(std::string_view path) {
    while (!path.empty() && path.front() == '\\') {
        path.remove_prefix(1);
    }
    return path;
}

const RegistryValue* RegistryKey::find_value(std::string_view name) const {
    for (const auto& [value_name, value] : values) {
        if (same_registry_name(value_name, name)) {
            return &value;
        }
    }
    return nullptr;
}

void RegistryKey::set_value(std::string_view name, const RegistryValue& value) {
    for (auto& [value_name, stored] : values) {
        if (same_registry_name(value_name, name)) {
            stored = value;
            return;
        }
    }
    values.emplace_back(std::string(name), value);
}

RegistryKey* RegistryTree::find_key(std::string_view path) {
    path = normal_key_path(path);
    for (auto& key : keys) {
        if (same_registry_name(key.path, path)) {
            return &key;
        }
    }
    return nullptr;
}

RegistryKey& RegistryTree::ensure_key(std::string_view path) {
    if (RegistryKey* key = find_key(path)) {
        return *key;
    }
    keys.push_back({std::string(normal_key_path(path)), {}});
    return keys.back();
}

}  // namespace platform
