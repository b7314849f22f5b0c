#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace platform {

// Replaces the file's contents in one step: the text goes to a temporary file in the same folder
// (".NAME.vandor-tmp-XXXXXX"), which is flushed to disk and then renamed over the file. On any
// failure the old file stays as it was and false is returned. A file that may not be written is
// left alone. A new file gets the mode the umask allows; an existing file keeps its owner, group
// and mode (a write that cannot keep them fails). A path that is a symbolic link replaces the file
// the link names, and the link stays. What exists and is no regular file (a device, a FIFO, a
// pipe reached through /dev/stdout) is written in place and never replaced; a folder is refused.
// A file that is the process's standard output or error (/dev/stdout sent to a file) takes the
// text after what was printed to it.
// A successful write removes the temporary files that earlier writes of the same file, stopped
// before their rename, left behind.
bool write_file_atomically(const std::filesystem::path& path, std::string_view contents);

// The same; on failure `error` holds the system's reason. A new file gets `new_file_mode` when
// given, whatever the umask, else the mode the umask allows.
bool write_file_atomically(const std::filesystem::path& path, std::string_view contents,
                           std::error_code& error,
                           std::optional<std::filesystem::perms> new_file_mode = std::nullopt);

}  // namespace platform
