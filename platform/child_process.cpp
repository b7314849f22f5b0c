#include "platform/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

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
    int pipe_ends[2] = {-1, -1};
    if (options.capture_output) {
        if (::pipe2(pipe_ends, O_CLOEXEC) != 0) {
            return std::nullopt;
        }
        posix_spawn_file_actions_adddup2(&setup.actions_, pipe_ends[1], STDOUT_FILENO);
    }

    pid_t pid = 0;
    const int started = ::posix_spawnp(&pid, argv.front(), &setup.actions_, &setup.attributes_,
                                       argv.data(), environ);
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
