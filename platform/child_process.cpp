#include "platform/child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

extern char** environ;

namespace platform {

namespace {

// Owns the spawn attributes and file actions for one start.
class SpawnSetup {
  public:
    SpawnSetup() {
        posix_spawnattr_init(&attributes_);
        posix_spawn_file_actions_init(&actions_);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions_);
        posix_spawnattr_destroy(&attributes_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    posix_spawnattr_t attributes_;
    posix_spawn_file_actions_t actions_;
};

int wait_for(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The caller's environment with the account's HOME, USER and LOGNAME, and its runtime folder
// (where its session's bus is found) when the user has one.
std::vector<std::string> account_environment(const UserAccount& account) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text = *entry;
        if (!text.starts_with("HOME=") && !text.starts_with("USER=") &&
            !text.starts_with("LOGNAME=") && !text.starts_with("XDG_RUNTIME_DIR=")) {
            environment.emplace_back(text);
        }
    }
    environment.push_back("HOME=" + account.home.string());
    environment.push_back("USER=" + account.name);
    environment.push_back("LOGNAME=" + account.name);
    const std::string runtime = "/run/user/" + std::to_string(account.uid);
    struct stat folder {};
    if (::stat(runtime.c_str(), &folder) == 0 && S_ISDIR(folder.st_mode) &&
        folder.st_uid == account.uid) {
        environment.push_back("XDG_RUNTIME_DIR=" + runtime);
    }
    return environment;
}

// Forks a child that becomes the account's user and runs the program; the child tells a failure
// before the program runs by writing its errno to `report`. Between fork and exec only calls
// that are safe in the child of a threaded process.
pid_t start_as_user(const UserAccount& account, char* const argv[], char* const envp[],
                    const ChildProcessOptions& options, int output, int report) {
    const std::vector<gid_t> groups(account.groups.begin(), account.groups.end());
    const pid_t pid = ::fork();
    if (pid != 0) {
        return pid;
    }
    const auto fail = [report]() {
        const int code = errno;
        [[maybe_unused]] const ssize_t told = ::write(report, &code, sizeof code);
        ::_exit(127);
    };
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (options.new_session && ::setsid() < 0) {
        fail();
    }
    if (options.descriptor_3 >= 0 &&
        (options.descriptor_3 == 3 ? ::fcntl(3, F_SETFD, 0) : ::dup2(options.descriptor_3, 3)) <
            0) {
        fail();
    }
    if (output >= 0 && ::dup2(output, STDOUT_FILENO) < 0) {
        fail();
    }
    // Whatever else the caller holds open ends with the exec.
    if (::close_range(options.descriptor_3 >= 0 ? 4 : 3, ~0U, CLOSE_RANGE_CLOEXEC) != 0 ||
        ::setgroups(groups.size(), groups.data()) != 0 ||
        ::setresgid(account.gid, account.gid, account.gid) != 0 ||
        ::setresuid(account.uid, account.uid, account.uid) != 0) {
        fail();
    }
    if (!options.working_directory.empty() && ::chdir(options.working_directory.c_str()) != 0) {
        fail();
    }
    ::execvpe(argv[0], argv, envp);
    fail();
    return -1;
}

// Starts the program as the options say: through posix_spawn, or as another user through
// start_as_user. 0 or the errno of the failure.
int start(pid_t& pid, const std::vector<char*>& argv, const ChildProcessOptions& options,
          int output) {
    if (options.account) {
        std::vector<std::string> environment = account_environment(*options.account);
        std::vector<char*> envp;
        for (std::string& entry : environment) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        int report[2] = {-1, -1};
        if (::pipe2(report, O_CLOEXEC) != 0) {
            return errno;
        }
        pid = start_as_user(*options.account, argv.data(), envp.data(), options, output, report[1]);
        const int started = pid < 0 ? errno : 0;
        ::close(report[1]);
        // Nothing comes but the end of the pipe once the program runs.
        int failure = 0;
        ssize_t n = -1;
        do {
            n = ::read(report[0], &failure, sizeof failure);
        } while (n < 0 && errno == EINTR);
        ::close(report[0]);
        if (started != 0) {
            return started;
        }
        if (n > 0) {
            wait_for(pid);
            return failure != 0 ? failure : EPERM;
        }
        return 0;
    }
    SpawnSetup setup;
    if (options.new_session) {
        posix_spawnattr_setflags(&setup.attributes_, POSIX_SPAWN_SETSID);
    }
    if (!options.working_directory.empty()) {
        posix_spawn_file_actions_addchdir_np(&setup.actions_, options.working_directory.c_str());
    }
    if (options.descriptor_3 >= 0) {
        posix_spawn_file_actions_adddup2(&setup.actions_, options.descriptor_3, 3);
    }
    if (output >= 0) {
        posix_spawn_file_actions_adddup2(&setup.actions_, output, STDOUT_FILENO);
    }
    return ::posix_spawnp(&pid, argv.front(), &setup.actions_, &setup.attributes_, argv.data(),
                          environ);
}

}  // namespace

std::optional<ChildProcessResult> run_child_process(const std::vector<std::string>& command,
                                                    const ChildProcessOptions& options) {
    if (command.empty() || command.front().empty()) {
        return std::nullopt;
    }
    std::vector<char*> argv;
    for (const std::string& argument : command) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    int pipe_ends[2] = {-1, -1};
    if (options.capture_output && ::pipe2(pipe_ends, O_CLOEXEC) != 0) {
        return std::nullopt;
    }

    pid_t pid = 0;
    const int started = start(pid, argv, options, pipe_ends[1]);
    ChildProcessResult result;
    if (options.capture_output) {
        ::close(pipe_ends[1]);
        if (started == 0) {
            char buffer[4096];
            for (;;) {
                const ssize_t n = ::read(pipe_ends[0], buffer, sizeof buffer);
                if (n < 0 && errno == EINTR) {
                    continue;
                }
                if (n <= 0) {
                    break;
                }
                result.output.append(buffer, static_cast<std::size_t>(n));
            }
        }
        ::close(pipe_ends[0]);
    }
    if (started != 0) {
        return std::nullopt;
    }
    result.exit_status = wait_for(pid);
    return result;
}

}  // namespace platform
