/*
 * Replaces six C library file functions with versions that look at shared settings and then make
 * the system call directly. Reads fail by file and position, while the other five functions share
 * one counter, so a call's place in their common sequence decides whether it stops.
 */
#include "tests/support/failing_calls.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace {

std::string failing_file;
std::size_t readable_bytes = 0;

int stop_call = 0;
int counted_calls = 0;
failing_calls::Stop stop_how = failing_calls::Stop::fail;
std::size_t write_chunk = 0;

bool is_failing_file(int fd) {
    if (failing_file.empty()) {
        return false;
    }
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
    return length > 0 && std::string(target, static_cast<std::size_t>(length)) == failing_file;
}

// True when this call is the one that is to fail (errno is then set); a call that is to end the
// process does not return.
bool stops_here() {
    // The counter stands still while no stop is set. With stop_call 3, calls 1 and 2 pass, call 3
    // stops, and call 4 passes again, as only equality stops.
    if (stop_call == 0 || ++counted_calls != stop_call) {
        return false;
    }
    if (stop_how == failing_calls::Stop::kill) {
        ::kill(::getpid(), SIGKILL);
    }
    errno = EIO;
    return true;
}

}  // namespace

namespace failing_calls {

void fail_reads_after(const std::filesystem::path& file, std::size_t bytes) {
    // The link in /proc names an absolute path with symbolic links resolved, so the given path
    // must have that form to compare equal.
    failing_file = std::filesystem::weakly_canonical(file).string();
    readable_bytes = bytes;
}

void stop_at_call(int call, Stop how, std::size_t chunk) {
    stop_call = call;
    counted_calls = 0;
    stop_how = how;
    write_chunk = chunk;
}

bool stop_reached() {
    return stop_call != 0 && counted_calls >= stop_call;
}

void reset() {
    // An empty name and a zero stop_call switch the failures off, so readable_bytes and stop_how
    // may keep their old values.
    failing_file.clear();
    stop_call = 0;
    counted_calls = 0;
    write_chunk = 0;
}

}  // namespace failing_calls

// The C library's functions, made through the system calls themselves.

extern "C" ssize_t read(int fd, void* buffer, size_t count) {
    if (is_failing_file(fd)) {
        const off_t offset = ::lseek(fd, 0, SEEK_CUR);
        if (offset < 0 || static_cast<std::size_t>(offset) >= readable_bytes) {
            errno = EIO;
            return -1;
        }
        // With a limit of 100 and the position at 90, a read of 4096 bytes is cut to 10; the next,
        // at 100, fails.
        count = std::min(count, readable_bytes - static_cast<std::size_t>(offset));
    }
    return ::syscall(SYS_read, fd, buffer, count);
}

extern "C" ssize_t write(int fd, const void* buffer, size_t count) {
    if (stops_here()) {
        return -1;
    }
    if (write_chunk != 0) {
        // With a chunk of 7, a caller that continues after short writes needs three counted calls
        // for 20 bytes: 7, 7 and 6.
        count = std::min(count, write_chunk);
    }
    return ::syscall(SYS_write, fd, buffer, count);
}

extern "C" int fsync(int fd) {
    return stops_here() ? -1 : static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int fchmod(int fd, mode_t mode) noexcept {
    return stops_here() ? -1 : static_cast<int>(::syscall(SYS_fchmod, fd, mode));
}

extern "C" int close(int fd) {
    if (stops_here()) {
        // Linux releases the descriptor even when close reports an error.
        ::syscall(SYS_close, fd);
        return -1;
    }
    return static_cast<int>(::syscall(SYS_close, fd));
}

extern "C" int rename(const char* from, const char* to) noexcept {
    return stops_here() ? -1
                        : static_cast<int>(::syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}
