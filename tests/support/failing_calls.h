#pragma once

#include <cstddef>
#include <filesystem>

// Makes this program's calls of read, write, fsync, fchmod, close and rename fail on request, to
// show what the code under test does when a disk or a share fails part-way. A test program
// linked with this helper has its own definitions of these functions, which take the place of the
// C library's for the whole program; until a failure is asked for they do just what the C
// library's do. Calls the C library makes inside itself (stdio's) are not affected.
namespace failing_calls {

// Reads of the file fail with EIO once that many of its bytes have been read.
void fail_reads_after(const std::filesystem::path& file, std::size_t bytes);

enum class Stop {
    fail,  // the call fails with EIO
    kill,  // the process ends by SIGKILL before the call is made
};

// From now on the calls of write, fsync, fchmod, close and rename are counted from 1, and the
// one numbered `call` stops as asked. Every write also takes at most `write_chunk` bytes, so that
// a file is written in many calls.
void stop_at_call(int call, Stop how, std::size_t write_chunk);

// Whether the call numbered in stop_at_call has been reached.
bool stop_reached();

// Back to the C library's behaviour.
void reset();

}  // namespace failing_calls
