#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Why the file cannot be read to its end as a plain file: the system's reason ("No such file or
// directory", "Is a directory", "Permission denied", ...), or nothing when it can. A FIFO or a
// device is no plain file; it is not opened for reading, so that no wait for a writer begins.
std::optional<std::string> unreadable_reason(const std::filesystem::path& path);

}  // namespace platform
