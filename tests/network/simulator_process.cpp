#include "tests/network/simulator_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

SimulatorProcess::SimulatorProcess(const std::vector<std::string>& arguments,
                                   const std::vector<std::string>& prefix) {
    std::vector<std::string> command = prefix;
    command.insert(command.end(), {ZENK_SIMULATOR_PATH, "--port", "0", "--duration", "60"});
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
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
    const int spawned = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        pid_ = -1;
        close(output[0]);
        return;
    }
    // The first line of its output is the port.
    std::string line;
    pollfd readable{output[0], POLLIN, 0};
    char c = 0;
    while (poll(&readable, 1, 10000) > 0 && read(output[0], &c, 1) == 1 && c != '\n') {
        line += c;
    }
    close(output[0]);
    port_ = static_cast<std::uint16_t>(std::atoi(line.c_str()));
}

SimulatorProcess SimulatorProcess::with_scanners(const std::string& json,
                                                 const std::vector<std::string>& arguments,
                                                 const std::vector<std::string>& prefix) {
    char name[] = "/tmp/zenk_scanners_XXXXXX";
    const int file = mkstemp(name);
    if (file >= 0) {
        close(file);
    }
    std::ofstream(name) << json;
    std::vector<std::string> all{"--config", name};
    all.insert(all.end(), arguments.begin(), arguments.end());
    SimulatorProcess simulator(all, prefix);
    simulator.config_file_ = name;
    return simulator;
}

SimulatorProcess::SimulatorProcess(SimulatorProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      port_(other.port_),
      config_file_(std::exchange(other.config_file_, {})) {}

SimulatorProcess::~SimulatorProcess() {
    stop();
    if (!config_file_.empty()) {
        std::filesystem::remove(config_file_);
    }
}

bool SimulatorProcess::ends_within(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        poll(nullptr, 0, 10);
    }
    pid_ = -1;
    return true;
}

void SimulatorProcess::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}
