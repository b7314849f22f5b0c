#include "platform/file_registry.h"

#include <cstdlib>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/input_file.h"
#include "platform/registry_file.h"

namespace platform {

namespace {

std::filesystem::path environment_path(const char* name) {
    const char* value = std::getenv(name);
    return (value != nullptr && *value != '\0') ? std::filesystem::path(value)
                                                : std::filesystem::path();
}

}  // namespace

FileRegistry::FileRegistry(std::filesystem::path machine_folder, std::filesystem::path user_folder)
    : machine_folder_(std::move(machine_folder)), user_folder_(std::move(user_folder)) {}

FileRegistry FileRegistry::from_environment() {
    std::filesystem::path machine = environment_path("VANDOR_MACHINE_REGISTRY_DIR");
    if (machine.empty()) {
        machine = "/etc/vandor";
    }
    std::filesystem::path user = environment_path("VANDOR_USER_REGISTRY_DIR");
    if (user.empty()) {
        std::filesystem::path config = environment_path("XDG_CONFIG_HOME");
        if (config.empty()) {
            config = environment_path("HOME") / ".config";
        }
        user = config / "vandor";
    }
    return FileRegistry(std::move(machine), std::move(user));
}

std::filesystem::path FileRegistry::file_of(RegistryRoot root) const {
    return (root == RegistryRoot::local_machine ? machine_folder_ : user_folder_) / "registry.reg";
}

std::optional<RegistryTree> FileRegistry::load(RegistryRoot root) const {
    const std::filesystem::path path = file_of(root);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return error ? std::nullopt : std::optional<RegistryTree>(RegistryTree{});
    }
    // A file that cannot be read to its end is unreadable, so that it is never rewritten with
    // only the part that was read.
    const std::optional<std::string> text = read_whole_file(path);
    if (!text) {
        return std::nullopt;
    }
    return parse_registry_file(*text, root);
}

bool FileRegistry::store(RegistryRoot root, const RegistryTree& tree) const {
    const std::filesystem::path path = file_of(root);
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    return !error && write_file_atomically(path, format_registry_file(tree, root));
}

bool FileRegistry::open_key(RegistryRoot root, std::string_view key, bool create) {
    auto tree = load(root);
    if (!tree) {
        return false;
    }
    if (tree->find_key(key) != nullptr) {
        return true;
    }
    if (!create || !storable_registry_text(key)) {
        return false;
    }
    tree->ensure_key(key);
    if (store(root, *tree)) {
        return true;
    }
    // A root without a file holds nothing, so its missing key reads as empty, as a created one
    // would. This is the machine root of a fresh system, whose folder only root may make; any
    // write into that key still fails.
    std::error_code error;
    return !std::filesystem::exists(file_of(root), error) && !error;
}

std::optional<RegistryValue> FileRegistry::read_value(RegistryRoot root, std::string_view key,
                                                      std::string_view name) {
    auto tree = load(root);
    const RegistryKey* found = tree ? tree->find_key(key) : nullptr;
    const RegistryValue* value = found ? found->find_value(name) : nullptr;
    return value ? std::optional<RegistryValue>(*value) : std::nullopt;
}

bool FileRegistry::write_value(RegistryRoot root, std::string_view key, std::string_view name,
                               const RegistryValue& value) {
    if (!storable_registry_text(name) ||
        (value.type != RegistryValue::Type::number && !storable_registry_text(value.text))) {
        return false;
    }
    auto tree = load(root);
    RegistryKey* found = tree ? tree->find_key(key) : nullptr;
    if (found == nullptr) {
        return false;
    }
    found->set_value(name, value);
    return store(root, *tree);
}

}  // namespace platform
