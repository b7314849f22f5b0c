#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <streambuf>
#include <string>

namespace platform {

// The size beyond which a file is not read: far beyond any registry or language file.
constexpr std::uint64_t largest_input_file = 16 * 1024 * 1024;

// A regular file opened for reading, as a stream buffer that never throws. Anything else (a
// folder, a FIFO, a socket, a device such as /dev/zero) is not opened: a FIFO without a writer
// would block, a device may never end. A file larger than `size_limit` bytes is refused, also
// when it grows past the limit while it is read. A read error ends the input early and is
// remembered with its reason, so that a caller can tell a file read to its end from one that
// failed part-way, and say why.
class InputFile final : public std::streambuf {
  public:
    explicit InputFile(const std::filesystem::path& path,
                       std::uint64_t size_limit = largest_input_file);
    ~InputFile() override;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool is_open() const { return fd_ >= 0; }

    // True when the file could not be opened or a read failed: the input is not the whole file.
    bool failed() const { return !failure_reason_.empty(); }

    // Why: the system's reason ("No such file or directory", "Is a directory", "Input/output
    // error", "File too large", ...) or "Not a plain file" for anything but a regular file or a
    // folder; empty when nothing failed.
    const std::string& failure_reason() const { return failure_reason_; }

  protected:
    int_type underflow() override;

  private:
    void fail(std::string reason);

    int fd_ = -1;
    std::uint64_t size_limit_ = 0;
    std::uint64_t bytes_read_ = 0;
    std::string failure_reason_;
    std::array<char, 64 * 1024> buffer_;
};

// The whole contents of the file, or none when it cannot be opened or read to its end, or is
// larger than `size_limit` bytes.
std::optional<std::string> read_whole_file(const std::filesystem::path& path,
                                           std::uint64_t size_limit = largest_input_file);

}  // namespace platform
