#include "platform/desktop_shell.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/child_process.h"
#include "platform/user_account.h"

namespace platform {

namespace {

// The read end of a pipe whose write end a child got, closed when done.
class StatusPipe {
  public:
    StatusPipe() {
        if (::pipe2(ends_, O_CLOEXEC) != 0) {
            ends_[0] = ends_[1] = -1;
        }
    }
    ~StatusPipe() {
        close_write_end();
        if (ends_[0] >= 0) {
            ::close(ends_[0]);
        }
    }
    StatusPipe(const StatusPipe&) = delete;
    StatusPipe& operator=(const StatusPipe&) = delete;

    bool valid() const { return ends_[0] >= 0; }
    int write_end() const { return ends_[1]; }
    void close_write_end() {
        if (ends_[1] >= 0) {
            ::close(ends_[1]);
            ends_[1] = -1;
        }
    }

    // What the child wrote until it closed its end; nothing when the wait ran out first.
    std::optional<std::string> read_all(std::chrono::milliseconds wait) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point end = Clock::now() + wait;
        std::string text;
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
            pollfd readable{ends_[0], POLLIN, 0};
            const int ready =
                ::poll(&readable, 1, static_cast<int>(std::max<long>(0, left.count())));
            if (ready < 0 && errno == EINTR) {
                continue;
            }
            if (ready <= 0) {
                return std::nullopt;
            }
            char buffer[64];
            const ssize_t n = ::read(ends_[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return text;
            }
            text.append(buffer, static_cast<std::size_t>(n));
        }
    }

  private:
    int ends_[2] = {-1, -1};
};

}  // namespace

bool DesktopShell::show_instead(const std::string& target) const {
    // An address ("http://...") as it is; a document by its full path, found from any folder.
    const bool address = target.find("://") != std::string::npos;
    std::error_code error;
    const std::filesystem::path path =
        address ? std::filesystem::path() : std::filesystem::absolute(target, error);
    caller_->show_instead(address || error ? target : path.string());
    return false;
}

DesktopShell::DesktopShell(std::chrono::milliseconds open_wait) : open_wait_(open_wait) {}

DesktopShell::DesktopShell(OpenAsCaller caller, std::chrono::milliseconds open_wait)
    : open_wait_(open_wait), caller_(std::move(caller)) {}

bool DesktopShell::open(const std::string& target) {
    std::optional<UserAccount> account;
    if (caller_) {
        account = caller_->uid ? user_account(*caller_->uid) : std::nullopt;
        if (!account) {
            return show_instead(target);
        }
    }
    StatusPipe status;
    if (!status.valid()) {
        return false;
    }
    // The short-lived shell puts xdg-open in a background subshell and ends, so that xdg-open
    // never stays a child of this program; the subshell writes its exit status to descriptor 3.
    // The target reaches xdg-open as a separate argument, never as shell text.
    ChildProcessOptions detached;
    detached.new_session = true;
    detached.descriptor_3 = status.write_end();
    detached.account = account;
    const auto started = run_child_process(
        {"/bin/sh", "-c", "(xdg-open \"$1\" 3>&-; echo $? >&3) </dev/null >/dev/null 2>&1 & exit 0",
         "sh", target},
        detached);
    status.close_write_end();
    if (!started && account) {
        return show_instead(target);
    }
    if (!started || started->exit_status != 0) {
        return false;
    }
    const std::optional<std::string> exit_status = status.read_all(open_wait_);
    if (!exit_status) {
        return true;  // still busy with the program it started: handed on
    }
    return *exit_status == "0\n";
}

bool DesktopShell::run_and_wait(const std::string& program,
                                const std::vector<std::string>& arguments,
                                const std::string& working_directory) {
    std::vector<std::string> command{program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ChildProcessOptions options;
    options.working_directory = working_directory;
    return run_child_process(command, options).has_value();
}

}  // namespace platform
