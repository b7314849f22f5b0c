#include "platform/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>

namespace platform {

namespace {

constexpr std::string_view temporary_marker = ".vandor-tmp-";
constexpr std::size_t random_part = 6;  // the "XXXXXX" mkostemp fills in

bool write_all(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            errno = written == 0 ? EIO : errno;
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// What a newly created file would get under the process's umask.
mode_t umask_file_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void sync_folder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// ".NAME.vandor-tmp-": how the names of the temporary files for the target begin, with the name
// cut short where the whole would not fit in a folder entry.
std::string temporary_prefix(const std::filesystem::path& target) {
    std::string name = target.filename().string();
    const std::size_t room = NAME_MAX - 1 - temporary_marker.size() - random_part;
    if (name.size() > room) {
        name.resize(room);
    }
    return "." + name + std::string(temporary_marker);
}

// Removes the temporary files of earlier writes of the same target that were stopped before
// their rename: regular files of this user named by the prefix. A file another writer is still
// working on is locked by it and stays.
void remove_stale_temporaries(const std::filesystem::path& folder, const std::string& prefix) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    const int dir_fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() != prefix.size() + random_part || !name.starts_with(prefix)) {
            continue;
        }
        const int fd = ::openat(dir_fd, entry->d_name,
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dir_fd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
            ::unlinkat(dir_fd, entry->d_name, 0);
        }
        ::close(fd);
    }
    ::closedir(dir);
}

// Gives the temporary file the old file's owner and group. A user who is not root cannot give
// a file away, so for them the save goes on with the file theirs and only the group kept where
// they may set it; root always keeps both.
bool keep_owner(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) == 0) {
        return true;
    }
    if (errno != EPERM || ::geteuid() == 0) {
        return false;
    }
    (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    return true;
}

// A device, a FIFO or a pipe takes the text as it is, and stays what it was. A FIFO without a
// reader is refused (ENXIO) rather than waited for.
bool write_in_place(const std::filesystem::path& path, std::string_view contents,
                    std::error_code& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = std::error_code(errno, std::generic_category());
        return false;
    }
    int failure = (::fcntl(fd, F_SETFL, 0) == 0 && write_all(fd, contents)) ? 0 : errno;
    if (::close(fd) != 0 && failure == 0) {
        failure = errno;
    }
    if (failure != 0) {
        error = std::error_code(failure, std::generic_category());
        return false;
    }
    error.clear();
    return true;
}

// The standard output or error stream when it is the file `file` ("--write /dev/stdout" with
// the output sent to a file), else -1. Such a file is the process's own output: replacing it
// would drop what was written to it before and lose all that follows.
int standard_stream_of(const struct stat& file) {
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat stream {};
        if (::fstat(fd, &stream) == 0 && stream.st_dev == file.st_dev &&
            stream.st_ino == file.st_ino) {
            return fd;
        }
    }
    return -1;
}

}  // namespace

bool write_file_atomically(const std::filesystem::path& path, std::string_view contents) {
    std::error_code ignored;
    return write_file_atomically(path, contents, ignored);
}

bool write_file_atomically(const std::filesystem::path& path, std::string_view contents,
                           std::error_code& error,
                           std::optional<std::filesystem::perms> new_file_mode) {
    const auto fail = [&error](int code) {
        error = std::error_code(code, std::generic_category());
        return false;
    };
    if (path.empty()) {
        return fail(ENOENT);
    }
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) {
        return fail(errno);
    }
    if (exists && S_ISDIR(old.st_mode)) {
        return fail(EISDIR);
    }
    if (exists && !S_ISREG(old.st_mode)) {
        return write_in_place(path, contents, error);
    }
    if (const int stream = exists ? standard_stream_of(old) : -1; stream >= 0) {
        // After what the program printed, in the order it was printed.
        std::fflush(stream == STDOUT_FILENO ? stdout : stderr);
        if (!write_all(stream, contents)) {
            return fail(errno);
        }
        error.clear();
        return true;
    }
    // A symbolic link is followed, so that the file it names is replaced and the link stays.
    // A file whose path cannot be told (a link to a deleted file) is not replaced.
    std::filesystem::path target = path;
    if (exists) {
        std::error_code unresolved;
        target = std::filesystem::canonical(path, unresolved);
        if (unresolved) {
            error = unresolved;
            return false;
        }
        // A file that may not be written in place is not replaced either.
        if (::access(target.c_str(), W_OK) != 0) {
            return fail(errno);
        }
    }
    const std::filesystem::path folder =
        target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    const std::string prefix = temporary_prefix(target);
    std::string temporary = (folder / prefix).string() + std::string(random_part, 'X');
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return fail(errno);
    }
    // Held until the file is closed, so that no other write's clean-up takes it for a stale one.
    ::flock(fd, LOCK_EX);
    // The new file takes the old one's owner, group and mode (the owner first: a change of
    // owner clears the set-id bits).
    const bool kept = exists ? keep_owner(fd, old) && ::fchmod(fd, old.st_mode & 07777) == 0
                             : ::fchmod(fd, new_file_mode ? static_cast<mode_t>(*new_file_mode)
                                                          : umask_file_mode()) == 0;
    const bool written = kept && write_all(fd, contents) && ::fsync(fd) == 0;
    int failure = written ? 0 : (errno != 0 ? errno : EIO);
    if (::close(fd) != 0 && failure == 0) {
        failure = errno;
    }
    if (failure == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = errno;
    }
    if (failure != 0) {
        ::unlink(temporary.c_str());
        return fail(failure);
    }
    sync_folder(folder);
    remove_stale_temporaries(folder, prefix);
    error.clear();
    return true;
}

}  // namespace platform
