#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <streambuf>
#include <string>

namespace platform {

// A file opened for reading, as a stream buffer that never throws. Folders, FIFOs and sockets
// are not opened (a FIFO without a writer would block). A read error ends the input early and is
// remembered with its reason, so that a caller can tell a file read to its end from one that
// failed part-way, and say why.
class InputFile final : public std::streambuf {
  public:
    explicit InputFile(const std::filesystem::path& path);
    ~InputFile() override;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool is_open() const { return fd_ >= 0; }

    // True when the file could not be opened or a read failed: the input is not the whole file.
    bool failed() const { return !failure_reason_.empty(); }

    // Why: the system's reason ("No such file or directory", "Is a directory", "Input/output
    // error", ...) or "Not a plain file" for a FIFO or a socket; empty when nothing failed.
    const std::string& failure_reason() const { return failure_reason_; }

  protected:
    int_type underflow() override;

  private:
    void fail(std::string reason);

    int fd_ = -1;
    std::string failure_reason_;
    std::array<char, 64 * 1024> buffer_;
};

// The whole contents of the file, or none when it cannot be opened or read to its end.
std::optional<std::string> read_whole_file(const std::filesystem::path& path);

}  // namespace platform
