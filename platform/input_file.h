#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <streambuf>
#include <string>

namespace platform {

// A file opened for reading, as a stream buffer that never throws. Folders, FIFOs and sockets
// are not opened (a FIFO without a writer would block). A read error ends the input early and is
// remembered, so that a caller can tell a file read to its end from one that failed part-way.
class InputFile final : public std::streambuf {
  public:
    explicit InputFile(const std::filesystem::path& path);
    ~InputFile() override;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool is_open() const { return fd_ >= 0; }

    // True when the file could not be opened or a read failed: the input is not the whole file.
    bool failed() const { return failed_; }

  protected:
    int_type underflow() override;

  private:
    int fd_ = -1;
    bool failed_ = false;
    std::array<char, 64 * 1024> buffer_;
};

// The whole contents of the file, or none when it cannot be opened or read to its end.
std::optional<std::string> read_whole_file(const std::filesystem::path& path);

}  // namespace platform
