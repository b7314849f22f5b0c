#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/registry.h"

namespace platform {

// Comparison of key and value names, without regard to ASCII letter case.
bool same_registry_name(std::string_view a, std::string_view b);

// Where each name stands in an ordered list, found by name without regard to ASCII letter case,
// so that a root of many keys or values is loaded in time proportional to its size.
class RegistryNameIndex {
  public:
    // The position of the name, or none.
    const std::size_t* find(std::string_view name) const;
    void add(std::string_view name, std::size_t position);

  private:
    struct FoldedHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct SameName {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const {
            return same_registry_name(a, b);
        }
    };
    std::unordered_map<std::string, std::size_t, FoldedHash, SameName> positions_;
};

// One key of a registry root and its values in their stored order.
class RegistryKey {
  public:
    using Values = std::vector<std::pair<std::string, RegistryValue>>;

    explicit RegistryKey(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }  // without a leading backslash
    const Values& values() const { return values_; }

    const RegistryValue* find_value(std::string_view name) const;
    void set_value(std::string_view name, const RegistryValue& value);

  private:
    std::string path_;
    Values values_;
    RegistryNameIndex index_;
};

// The keys of one registry root in their stored order.
class RegistryTree {
  public:
    const std::vector<RegistryKey>& keys() const { return keys_; }

    RegistryKey* find_key(std::string_view path);
    const RegistryKey* find_key(std::string_view path) const;
    RegistryKey& ensure_key(std::string_view path);

  private:
    std::vector<RegistryKey> keys_;
    RegistryNameIndex index_;
};

// The key path as stored: leading backslashes removed.
std::string_view normal_key_path(std::string_view path);

}  // namespace platform
