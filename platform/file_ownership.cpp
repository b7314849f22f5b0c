#include "platform/file_ownership.h"

#include <sys/stat.h>

namespace platform {

std::optional<FileOwnership> file_ownership(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileOwnership{status.st_uid, static_cast<unsigned>(status.st_mode) & 07777u};
}

}  // namespace platform
