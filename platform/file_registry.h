#pragma once

#include <filesystem>
#include <optional>

#include "platform/registry.h"
#include "platform/registry_tree.h"

namespace platform {

// The registry as one export-format file per root ("registry.reg" in the root's folder). Every
// call reads the file afresh; every change rewrites it atomically. A file that is not in the
// export format, that cannot be read to its end, that is no plain file (a device, a FIFO) or that
// is larger than platform::largest_input_file makes its root unreadable and unwritable, so it is
// never replaced by less than it held. A key asked for with create in a root that has no
// file, and whose file cannot be made, can be read (it is empty) but not written.
class FileRegistry final : public Registry {
  public:
    FileRegistry(std::filesystem::path machine_folder, std::filesystem::path user_folder);

    // Machine root: $VANDOR_MACHINE_REGISTRY_DIR, else /etc/vandor. User root:
    // $VANDOR_USER_REGISTRY_DIR, else $XDG_CONFIG_HOME/vandor, else ~/.config/vandor.
    static FileRegistry from_environment();

    std::filesystem::path file_of(RegistryRoot root) const;

    bool open_key(RegistryRoot root, std::string_view key, bool create) override;
    std::optional<RegistryValue> read_value(RegistryRoot root, std::string_view key,
                                            std::string_view name) override;
    bool write_value(RegistryRoot root, std::string_view key, std::string_view name,
                     const RegistryValue& value) override;

  private:
    std::optional<RegistryTree> load(RegistryRoot root) const;
    bool store(RegistryRoot root, const RegistryTree& tree) const;

    std::filesystem::path machine_folder_;
    std::filesystem::path user_folder_;
};

}  // namespace platform
