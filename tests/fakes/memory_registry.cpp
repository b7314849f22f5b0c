#include "tests/fakes/memory_registry.h"

namespace platform {

RegistryTree* MemoryRegistry::tree(RegistryRoot root) {
    if (root == RegistryRoot::local_machine) {
        return local_machine_fails ? nullptr : &local_machine;
    }
    return current_user_fails ? nullptr : &current_user;
}

bool MemoryRegistry::open_key(RegistryRoot root, std::string_view key, bool create) {
    RegistryTree* keys = tree(root);
    if (keys == nullptr) {
        return false;
    }
    if (create) {
        keys->ensure_key(key);
    }
    return keys->find_key(key) != nullptr;
}

std::optional<RegistryValue> MemoryRegistry::read_value(RegistryRoot root, std::string_view key,
                                                        std::string_view name) {
    RegistryTree* keys = tree(root);
    const RegistryKey* found = keys ? keys->find_key(key) : nullptr;
    const RegistryValue* value = found ? found->find_value(name) : nullptr;
    return value ? std::optional<RegistryValue>(*value) : std::nullopt;
}

bool MemoryRegistry::write_value(RegistryRoot root, std::string_view key, std::string_view name,
                                 const RegistryValue& value) {
    RegistryTree* keys = tree(root);
    RegistryKey* found = keys ? keys->find_key(key) : nullptr;
    if (found == nullptr) {
        return false;
    }
    found->set_value(name, value);
    return true;
}

}  // namespace platform
