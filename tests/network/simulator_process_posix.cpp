// SimulatorProcess on POSIX systems: posix_spawn with the output on a pipe, SIGTERM to stop.
#include "tests/network/simulator_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

// On a failed start port_ stays 0 and process_ stays no_process, which makes stop() do nothing.
SimulatorProcess::SimulatorProcess(const std::vector<std::string>& arguments,
                                   const std::vector<std::string>& prefix) {
    std::vector<std::string> command = prefix;
    command.insert(command.end(), {ZENK_SIMULATOR_PATH, "--port", "0", "--duration", "60"});
    // The test's arguments follow the fixed ones, as some tests give --port a second time to put
    // several simulators on one port.
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of `command`, which must stay unchanged until the spawn.
    for (std::string& word : command) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    int output[2];
    if (pipe(output) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const int spawned = posix_spawnp(&process_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this copy of the write end is open, the read below would not see the end of the output
    // if the simulator died early.
    close(output[1]);
    if (spawned != 0) {
        process_ = -1;
        close(output[0]);
        return;
    }
    // The first line of its output is the port.
    std::string line;
    pollfd readable{output[0], POLLIN, 0};
    char c = 0;
    // Waits up to 10 s for each byte. On a timeout or an early end the line may be empty, which
    // atoi turns into port 0.
    while (poll(&readable, 1, 10000) > 0 && read(output[0], &c, 1) == 1 && c != '\n') {
        line += c;
    }
    close(output[0]);
    port_ = static_cast<std::uint16_t>(std::atoi(line.c_str()));
}

std::string SimulatorProcess::new_scanner_file() {
    char name[] = "/tmp/zenk_scanners_XXXXXX";
    // mkstemp fills in the X's in place and creates the file, so the name cannot be taken by
    // another process.
    const int file = mkstemp(name);
    if (file >= 0) {
        close(file);
    }
    return name;
}

bool SimulatorProcess::ends_within(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    // With WNOHANG waitpid returns 0 while the simulator still runs; once it has ended, the same
    // call reaps it.
    while (process_ > 0 && waitpid(process_, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        poll(nullptr, 0, 10);
    }
    // The pid is forgotten once reaped, since the system may give it to another process that
    // stop() would then signal.
    process_ = no_process;
    return true;
}

void SimulatorProcess::stop() {
    // The guard matters: kill with -1 would signal every process it may.
    if (process_ > 0) {
        kill(process_, SIGTERM);
        waitpid(process_, nullptr, 0);
        process_ = -1;
    }
}
