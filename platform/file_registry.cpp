#include "platform/file_registry.h"

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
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

std::size_t slot_of(RegistryRoot root) {
    return root == RegistryRoot::local_machine ? 0 : 1;
}

// Makes the folder and its missing parents, each with mode 0755 (as far as the umask lets it),
// so that a wide umask leaves no folder writable by others.
bool make_folders(const std::filesystem::path& folder) {
    std::error_code error;
    if (folder.empty() || std::filesystem::is_directory(folder, error)) {
        return true;
    }
    if (!make_folders(folder.parent_path())) {
        return false;
    }
    return ::mkdir(folder.c_str(), 0755) == 0 ||
           (errno == EEXIST && std::filesystem::is_directory(folder, error));
}

long long now_ns() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

}  // namespace

FileRegistry::FileRegistry(std::filesystem::path machine_folder, std::filesystem::path user_folder,
                           std::chrono::nanoseconds settling)
    : machine_folder_(std::move(machine_folder)),
      user_folder_(std::move(user_folder)),
      settling_(settling) {}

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

std::optional<FileRegistry::FileStamp> FileRegistry::stamp_of(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    constexpr long long ns = 1'000'000'000;
    return FileStamp{static_cast<unsigned long long>(status.st_dev),
                     static_cast<unsigned long long>(status.st_ino),
                     static_cast<long long>(status.st_size),
                     status.st_mtim.tv_sec * ns + status.st_mtim.tv_nsec,
                     status.st_ctim.tv_sec * ns + status.st_ctim.tv_nsec};
}

std::filesystem::path FileRegistry::file_of(RegistryRoot root) const {
    return (root == RegistryRoot::local_machine ? machine_folder_ : user_folder_) / "registry.reg";
}

const RegistryTree* FileRegistry::load(RegistryRoot root) {
    const std::filesystem::path path = file_of(root);
    std::optional<ParsedFile>& parsed = parsed_[slot_of(root)];
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        parsed.reset();
        unsettled_file_ = RegistryTree{};
        return error ? nullptr : &unsettled_file_;
    }
    // The stamp is taken before the reading, so that a change while it reads is parsed again.
    const std::optional<FileStamp> stamp = stamp_of(path);
    if (parsed && stamp && parsed->stamp == *stamp) {
        return &parsed->tree;
    }
    parsed.reset();
    // A file that cannot be read to its end is unreadable, so that it is never rewritten with
    // only the part that was read.
    const std::optional<std::string> text = read_whole_file(path);
    std::optional<RegistryTree> tree = text ? parse_registry_file(*text, root) : std::nullopt;
    if (!tree) {
        return nullptr;
    }
    const long long settled_before = now_ns() - settling_.count();
    if (stamp && stamp->modified_ns < settled_before && stamp->changed_ns < settled_before) {
        parsed = ParsedFile{*stamp, std::move(*tree)};
        return &parsed->tree;
    }
    // Changed too recently, or no file whose state can be told again: parsed afresh next time.
    unsettled_file_ = std::move(*tree);
    return &unsettled_file_;
}

bool FileRegistry::store(RegistryRoot root, const RegistryTree& tree) {
    const std::filesystem::path path = file_of(root);
    std::optional<ParsedFile>& parsed = parsed_[slot_of(root)];
    parsed.reset();
    if (!make_folders(path.parent_path())) {
        return false;
    }
    // Root's files are read by every user, and root's umask may be anyone's (pkexec keeps it).
    const auto new_file_mode =
        ::geteuid() == 0 ? std::optional(std::filesystem::perms(0644)) : std::nullopt;
    std::error_code error;
    return write_file_atomically(path, format_registry_file(tree, root), error, new_file_mode);
}

bool FileRegistry::open_key(RegistryRoot root, std::string_view key, bool create) {
    const RegistryTree* loaded = load(root);
    if (loaded == nullptr) {
        return false;
    }
    if (loaded->find_key(key) != nullptr) {
        return true;
    }
    if (!create || !storable_registry_text(key)) {
        return false;
    }
    RegistryTree tree = *loaded;
    tree.ensure_key(key);
    if (store(root, tree)) {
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
    const RegistryTree* tree = load(root);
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
    const RegistryTree* loaded = load(root);
    if (loaded == nullptr || loaded->find_key(key) == nullptr) {
        return false;
    }
    RegistryTree tree = *loaded;
    tree.find_key(key)->set_value(name, value);
    return store(root, tree);
}

}  // namespace platform
