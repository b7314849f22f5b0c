#include "platform/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#endif

#include <cerrno>
#include <cstring>
#include <iterator>

namespace platform {

namespace {

#ifdef _WIN32
// The C library of Windows: wide file names, binary reading, and no FIFO that could block.
using FileInfo = struct _stat64;

int info_of(const std::filesystem::path& path, FileInfo& info) {
    return ::_wstat64(path.c_str(), &info);
}

int open_to_read(const std::filesystem::path& path, FileInfo& info) {
    const int fd = ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd >= 0 && ::_fstat64(fd, &info) != 0) {
        ::_close(fd);
        return -1;
    }
    return fd;
}

bool is_folder(const FileInfo& info) {
    return (info.st_mode & _S_IFMT) == _S_IFDIR;
}
bool is_regular(const FileInfo& info) {
    return (info.st_mode & _S_IFMT) == _S_IFREG;
}
#else
using FileInfo = struct stat;

int info_of(const std::filesystem::path& path, FileInfo& info) {
    return ::stat(path.c_str(), &info);
}

// Opened without blocking, so that a FIFO put in the file's place is not waited on, and looked
// at again.
int open_to_read(const std::filesystem::path& path, FileInfo& info) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd >= 0 && (::fstat(fd, &info) != 0 || ::fcntl(fd, F_SETFL, 0) != 0)) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool is_folder(const FileInfo& info) {
    return S_ISDIR(info.st_mode);
}
bool is_regular(const FileInfo& info) {
    return S_ISREG(info.st_mode);
}
#endif

// Why a file of this kind and size is not read, or nothing when it may be.
const char* refusal(const FileInfo& info, std::uint64_t size_limit) {
    if (is_folder(info)) {
        return std::strerror(EISDIR);
    }
    if (!is_regular(info)) {
        return "Not a plain file";
    }
    if (static_cast<std::uint64_t>(info.st_size) > size_limit) {
        return std::strerror(EFBIG);
    }
    return nullptr;
}

}  // namespace

InputFile::InputFile(const std::filesystem::path& path, std::uint64_t size_limit)
    : size_limit_(size_limit) {
    // What is no regular file is not even opened: opening a device may act on it. The opened
    // file is looked at again, without blocking on a FIFO, in case the name changed hands.
    FileInfo info{};
    if (info_of(path, info) != 0) {
        fail(std::strerror(errno));
        return;
    }
    if (const char* reason = refusal(info, size_limit_)) {
        fail(reason);
        return;
    }
    const int fd = open_to_read(path, info);
    if (fd < 0) {
        fail(std::strerror(errno));
        return;
    }
    if (const char* reason = refusal(info, size_limit_)) {
        fail(reason);
    } else {
        fd_ = fd;
        return;
    }
    ::close(fd);
}

InputFile::~InputFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

InputFile::int_type InputFile::underflow() {
    if (fd_ < 0 || failed()) {
        return traits_type::eof();
    }
    ssize_t count = 0;
    do {
        count = ::read(fd_, buffer_.data(), buffer_.size());
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
        fail(std::strerror(errno));
    }
    if (count <= 0) {
        return traits_type::eof();
    }
    bytes_read_ += static_cast<std::uint64_t>(count);
    if (bytes_read_ > size_limit_) {
        fail(std::strerror(EFBIG));
        return traits_type::eof();
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
    return traits_type::to_int_type(buffer_[0]);
}

void InputFile::fail(std::string reason) {
    failure_reason_ = std::move(reason);
}

std::optional<std::string> read_whole_file(const std::filesystem::path& path,
                                           std::uint64_t size_limit) {
    InputFile file(path, size_limit);
    std::string contents(std::istreambuf_iterator<char>(&file), {});
    if (file.failed()) {
        return std::nullopt;
    }
    return contents;
}

}  // namespace platform
