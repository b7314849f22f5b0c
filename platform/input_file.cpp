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

InputFile::InputFile(const std::filesystem::path& path) {
#ifdef _WIN32
    // Windows opens no folder as a file and has no FIFOs; a device (CON, NUL) is no plain file.
    const int fd = ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) {
        fail(std::strerror(errno));
        return;
    }
    struct _stat64 info {};
    if (::_fstat64(fd, &info) != 0) {
        fail(std::strerror(errno));
    } else if ((info.st_mode & _S_IFMT) != _S_IFREG) {
        fail("Not a plain file");
    } else {
        fd_ = fd;
        return;
    }
    ::_close(fd);
#else
    // Opened without blocking so that a FIFO can be recognised and passed over.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        fail(std::strerror(errno));
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || ::fcntl(fd, F_SETFL, 0) != 0) {
        fail(std::strerror(errno));
    } else if (S_ISDIR(info.st_mode)) {
        fail(std::strerror(EISDIR));
    } else if (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)) {
        fail("Not a plain file");
    } else {
        fd_ = fd;
        return;
    }
    ::close(fd);
#endif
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
    setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
    return traits_type::to_int_type(buffer_[0]);
}

void InputFile::fail(std::string reason) {
    failure_reason_ = std::move(reason);
}

std::optional<std::string> read_whole_file(const std::filesystem::path& path) {
    InputFile file(path);
    std::string contents(std::istreambuf_iterator<char>(&file), {});
    if (file.failed()) {
        return std::nullopt;
    }
    return contents;
}

}  // namespace platform
