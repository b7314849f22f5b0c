#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <thread>

#include "tests/support/temp_folder.h"

// A writer of files, as a test hands it to write_onto_special_targets.
struct WriterUnderTest {
    const char* name;
    const char* file_name;     // the name the writer's target has in its folder
    std::string old_contents;  // what an existing target holds, in a form the writer accepts
    std::function<bool(const std::filesystem::path&)> write;  // true when it says it wrote
    bool reads_target_first = false;    // it reads the target, so it refuses what is no file
    bool makes_missing_folder = false;  // it makes the target's folder when there is none
};

// Collects what arrives at the read end of a pipe or FIFO until its last writer closes it.
// `write_end` is a writer of the test's own, so that the end is not met before the writer under
// test has written; it is closed by finish().
class PipeReader {
  public:
    PipeReader(int read_end, int write_end)
        : read_end_(read_end), write_end_(write_end), thread_([this] {
              char buffer[4096];
              ssize_t count = 0;
              while ((count = ::read(read_end_, buffer, sizeof buffer)) > 0) {
                  received_.append(buffer, static_cast<std::size_t>(count));
              }
          }) {}
    ~PipeReader() { finish(); }
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;

    const std::string& finish() {
        if (write_end_ >= 0) {
            ::close(write_end_);
            write_end_ = -1;
            thread_.join();
            ::close(read_end_);
        }
        return received_;
    }

  private:
    int read_end_;
    int write_end_;
    std::string received_;
    std::thread thread_;
};

inline struct stat lstat_of(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

inline std::size_t entries_in(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Runs the writer on each target that is not a plain file, each in a fresh folder, and checks
// that the target is afterwards what it was (kind, link, device, owner and mode) and that what
// was written arrived. Cases that need root are passed over, with a message, for other users.
inline void write_onto_special_targets(const WriterUnderTest& writer) {
    const bool root = ::geteuid() == 0;
    const bool writes_special_files = !writer.reads_target_first;
    const auto not_tried = [&writer](const char* what) {
        std::cout << "[  SKIPPED ] " << writer.name << " onto " << what << ": needs root\n";
    };

    {
        SCOPED_TRACE(std::string(writer.name) + " into a missing folder");
        const TempFolder folder;
        const auto target = folder.path() / "missing" / writer.file_name;
        EXPECT_EQ(writer.write(target), writer.makes_missing_folder);
        EXPECT_EQ(std::filesystem::is_regular_file(target), writer.makes_missing_folder);
        EXPECT_EQ(entries_in(folder.path()), writer.makes_missing_folder ? 1u : 0u);
    }
    {
        SCOPED_TRACE(std::string(writer.name) + " onto a folder");
        const TempFolder folder;
        const auto target = folder.path() / writer.file_name;
        std::filesystem::create_directory(target);
        EXPECT_FALSE(writer.write(target));
        EXPECT_TRUE(std::filesystem::is_directory(target));
        EXPECT_TRUE(std::filesystem::is_empty(target));
        EXPECT_EQ(entries_in(folder.path()), 1u);
    }
    {
        SCOPED_TRACE(std::string(writer.name) + " onto a FIFO that is read");
        const TempFolder folder;
        const auto target = folder.path() / writer.file_name;
        ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
        const int read_end = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        const int write_end = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(read_end, 0);
        ASSERT_GE(write_end, 0);
        ASSERT_EQ(::fcntl(read_end, F_SETFL, 0), 0);
        PipeReader reader(read_end, write_end);
        EXPECT_EQ(writer.write(target), writes_special_files);
        EXPECT_EQ(reader.finish().empty(), !writes_special_files);
        EXPECT_TRUE(S_ISFIFO(lstat_of(target).st_mode));
        EXPECT_EQ(entries_in(folder.path()), 1u);
    }
    {
        // What /dev/stdout is when standard output goes into a pipe.
        SCOPED_TRACE(std::string(writer.name) + " onto a link to a pipe in /proc/self/fd");
        const TempFolder folder;
        const auto target = folder.path() / writer.file_name;
        int ends[2];
        ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        const std::string pipe_link = "/proc/self/fd/" + std::to_string(ends[1]);
        std::filesystem::create_symlink(pipe_link, target);
        PipeReader reader(ends[0], ends[1]);
        EXPECT_EQ(writer.write(target), writes_special_files);
        EXPECT_EQ(reader.finish().empty(), !writes_special_files);
        EXPECT_TRUE(std::filesystem::is_symlink(target));
        EXPECT_EQ(std::filesystem::read_symlink(target), pipe_link);
        EXPECT_EQ(entries_in(folder.path()), 1u);
    }
    if (!root) {
        not_tried("a character device");
    } else {
        SCOPED_TRACE(std::string(writer.name) + " onto a character device");
        const TempFolder folder;
        const auto target = folder.path() / writer.file_name;
        const dev_t null_device = ::makedev(1, 3);
        ASSERT_EQ(::mknod(target.c_str(), S_IFCHR | 0666, null_device), 0);
        EXPECT_EQ(writer.write(target), writes_special_files);
        const struct stat after = lstat_of(target);
        EXPECT_TRUE(S_ISCHR(after.st_mode));
        EXPECT_EQ(after.st_rdev, null_device);
        EXPECT_EQ(entries_in(folder.path()), 1u);
    }
    {
        SCOPED_TRACE(std::string(writer.name) + " onto a link to another file");
        const TempFolder folder;
        const auto linked = folder.write("linked", writer.old_contents);
        const auto target = folder.path() / writer.file_name;
        std::filesystem::create_symlink(linked, target);
        EXPECT_TRUE(writer.write(target));
        EXPECT_EQ(std::filesystem::read_symlink(target), linked);
        EXPECT_TRUE(S_ISREG(lstat_of(linked).st_mode));
        const std::string written = read_file(linked);
        EXPECT_FALSE(written.empty());
        EXPECT_NE(written, writer.old_contents);
        EXPECT_EQ(entries_in(folder.path()), 2u);
    }
    if (!root) {
        not_tried("another user's file");
    } else {
        SCOPED_TRACE(std::string(writer.name) + " onto another user's file");
        const TempFolder folder;
        const auto target = folder.write(writer.file_name, writer.old_contents);
        constexpr uid_t nobody = 65534;
        constexpr gid_t nogroup = 65534;
        ASSERT_EQ(::chown(target.c_str(), nobody, nogroup), 0);
        ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
        EXPECT_TRUE(writer.write(target));
        const struct stat after = lstat_of(target);
        EXPECT_TRUE(S_ISREG(after.st_mode));
        EXPECT_EQ(after.st_uid, nobody);
        EXPECT_EQ(after.st_gid, nogroup);
        EXPECT_EQ(after.st_mode & 07777, 0640u);
        EXPECT_NE(read_file(target), writer.old_contents);
        EXPECT_EQ(entries_in(folder.path()), 1u);
    }
}
