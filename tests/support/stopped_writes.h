#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/failing_calls.h"
#include "tests/support/temp_folder.h"

// How the runs of a writer stopped at one file call after another ended.
struct StoppedWrites {
    int old_file = 0;  // the file still held its old contents
    int new_file = 0;  // the file held the new contents
};

// Runs the writer, which replaces the file's old contents by new ones, in one child process after
// another; the n-th child is stopped at its n-th file call (the call fails, or the child is
// killed before it), until a child gets through without being stopped. After every run the file
// must hold the old contents or the new ones, whole. The file's folder is made afresh for every
// run: give the file a folder of its own. A writer that was told of its failure must
// also have left the old file and nothing else in the folder, and one that reported success the
// new file.
inline StoppedWrites stop_writer_at_every_call(const std::filesystem::path& file,
                                               const std::string& old_contents,
                                               const std::string& new_contents,
                                               failing_calls::Stop how,
                                               const std::function<bool()>& write) {
    constexpr std::size_t write_chunk = 7;  // so that the contents take many writes
    StoppedWrites outcome;
    for (int call = 1; call < 10000; ++call) {
        std::filesystem::remove_all(file.parent_path());
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << old_contents;

        const pid_t child = ::fork();
        if (child == 0) {
            failing_calls::stop_at_call(call, how, write_chunk);
            const bool written = write();
            const bool stopped = failing_calls::stop_reached();
            _exit((stopped ? 2 : 0) + (written ? 0 : 1));
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string contents = read_file(file);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        EXPECT_TRUE(killed || WIFEXITED(status)) << "call " << call;
        EXPECT_TRUE(contents == old_contents || contents == new_contents)
            << "stopped at call " << call << ": " << contents;
        if (contents == new_contents) {
            ++outcome.new_file;
        } else {
            ++outcome.old_file;
        }
        if (!killed) {
            const bool reported_written = (WEXITSTATUS(status) & 1) == 0;
            EXPECT_EQ(reported_written, contents == new_contents) << "call " << call;
            const auto files =
                std::distance(std::filesystem::directory_iterator(file.parent_path()),
                              std::filesystem::directory_iterator());
            EXPECT_EQ(files, 1) << "left behind at call " << call;
            if (WEXITSTATUS(status) < 2) {
                break;  // the writer made fewer calls than this: every call has been stopped once
            }
        }
    }
    return outcome;
}
