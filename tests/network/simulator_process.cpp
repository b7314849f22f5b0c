/*
 * Holds what is the same on every system: writing the scanner file, handing a running simulator
 * from one object to another, and cleaning up.
 */
#include "tests/network/simulator_process.h"

#include <filesystem>
#include <fstream>
#include <utility>

SimulatorProcess SimulatorProcess::with_scanners(const std::string& json,
                                                 const std::vector<std::string>& arguments,
                                                 const std::vector<std::string>& prefix) {
    const std::string name = new_scanner_file();
    std::ofstream(name) << json;
    std::vector<std::string> all{"--config", name};
    all.insert(all.end(), arguments.begin(), arguments.end());
    SimulatorProcess simulator(all, prefix);
    // Set even when the start failed, so the destructor removes the file either way.
    simulator.config_file_ = name;
    return simulator;
}

// The source is left without process and file, so its destructor neither stops the simulator nor
// deletes its file.
SimulatorProcess::SimulatorProcess(SimulatorProcess&& other) noexcept
    : process_(std::exchange(other.process_, no_process)),
      port_(other.port_),
      config_file_(std::exchange(other.config_file_, {})) {}

SimulatorProcess::~SimulatorProcess() {
    // Stopped first, so that no running simulator loses its file.
    stop();
    if (!config_file_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(config_file_, ignored);
    }
}
