#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>

#include "platform/registry.h"
#include "platform/registry_tree.h"

namespace platform {

// The registry as one export-format file per root ("registry.reg" in the root's folder). Every
// call sees the file as it is now: the file is parsed again unless it is the very file last parsed
// (same device, inode, size and times) and had settled when it was parsed. Every change rewrites
// it atomically. A file that is not in the export format, that cannot be read to its end, that is
// no plain file (a device, a FIFO) or that is larger than platform::largest_input_file makes its
// root unreadable and unwritable, so it is never replaced by less than it held. A key asked for
// with create in a root that has no file, and whose file cannot be made, can be read (it is empty)
// but not written.
class FileRegistry final : public Registry {
  public:
    // A parse is kept for a file that had stood unchanged for `settling` when it was read: file
    // times advance in ticks of the kernel's coarse clock, so a file changed again within the
    // tick of its last change can keep its stamp.
    FileRegistry(std::filesystem::path machine_folder, std::filesystem::path user_folder,
                 std::chrono::nanoseconds settling = std::chrono::seconds(2));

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
    // What tells one state of a root's file from another without reading it: device, inode,
    // size, and modification and change times to the nanosecond.
    struct FileStamp {
        unsigned long long device = 0;
        unsigned long long inode = 0;
        long long size = 0;
        long long modified_ns = 0;
        long long changed_ns = 0;
        bool operator==(const FileStamp&) const = default;
    };
    // The stamp of a regular file, links followed; none for anything else or a failed look-up.
    static std::optional<FileStamp> stamp_of(const std::filesystem::path& path);

    // The root's tree as its file holds it now (empty for a root without a file), or nullptr when
    // the file cannot be read. Valid until the next call.
    const RegistryTree* load(RegistryRoot root);
    bool store(RegistryRoot root, const RegistryTree& tree);

    struct ParsedFile {
        FileStamp stamp;
        RegistryTree tree;
    };

    std::filesystem::path machine_folder_;
    std::filesystem::path user_folder_;
    std::chrono::nanoseconds settling_;
    RegistryTree unsettled_file_;  // the tree of a file not kept parsed, or of a missing one
    std::array<std::optional<ParsedFile>, 2> parsed_;  // per root: the settled file last parsed
};

}  // namespace platform
