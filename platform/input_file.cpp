#include "platform/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>

namespace platform {

namespace {

// Why a file of this kind and size is not read, or nothing when it may be.
const char* refusal(const struct stat& info, std::uint64_t size_limit) {
    if (S_ISDIR(info.st_mode)) {
        return std::strerror(EISDIR);
    }
    if (!S_ISREG(info.st_mode)) {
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
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        fail(std::strerror(errno));
        return;
    }
    if (const char* reason = refusal(info, size_limit_)) {
        fail(reason);
        return;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        fail(std::strerror(errno));
        return;
    }
    if (::fstat(fd, &info) != 0 || ::fcntl(fd, F_SETFL, 0) != 0) {
        fail(std::strerror(errno));
    } else if (const char* reason = refusal(info, size_limit_)) {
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
