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

std::size_t RegistryNameIndex::FoldedHash::operator()(std::string_view name) const {
    std::size_t hash = 14695981039346656037ULL;  // FNV-1a over the lower-case letters
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(lower(c))) * 1099511628211ULL;
    }
    return hash;
}

const std::size_t* RegistryNameIndex::find(std::string_view name) const {
    const auto found = positions_.find(name);
    return found == positions_.end() ? nullptr : &found->second;
}

void RegistryNameIndex::add(std::string_view name, std::size_t position) {
    positions_.emplace(std::string(name), position);
}

const RegistryValue* RegistryKey::find_value(std::string_view name) const {
    const std::size_t* position = index_.find(name);
    return position ? &values_[*position].second : nullptr;
}

void RegistryKey::set_value(std::string_view name, const RegistryValue& value) {
    if (const std::size_t* position = index_.find(name)) {
        values_[*position].second = value;
        return;
    }
    index_.add(name, values_.size());
    values_.emplace_back(std::string(name), value);
}

RegistryKey* RegistryTree::find_key(std::string_view path) {
    const std::size_t* position = index_.find(normal_key_path(path));
    return position ? &keys_[*position] : nullptr;
}

const RegistryKey* RegistryTree::find_key(std::string_view path) const {
    const std::size_t* position = index_.find(normal_key_path(path));
    return position ? &keys_[*position] : nullptr;
}

RegistryKey& RegistryTree::ensure_key(std::string_view path) {
    if (RegistryKey* key = find_key(path)) {
        return *key;
    }
    path = normal_key_path(path);
    index_.add(path, keys_.size());
    keys_.emplace_back(std::string(path));
    return keys_.back();
}

}  // namespace platform
