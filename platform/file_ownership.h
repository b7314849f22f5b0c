#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// Who owns a file or folder, and its permission bits (as in st_mode & 07777).
struct FileOwnership {
    unsigned owner = 0;
    unsigned mode = 0;
};

// The owner and permissions of a path, links followed; nothing when it cannot be looked up.
std::optional<FileOwnership> file_ownership(const std::filesystem::path& path);

}  // namespace platform
