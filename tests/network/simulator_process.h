#pragma once

#ifndef _WIN32
#include <sys/types.h>
#endif

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// A zenk_simulator started for one test: listening on a free port, stopped and reaped when
// the object goes away.
class SimulatorProcess {
  public:
    // Starts `prefix... zenk_simulator --port 0 arguments...` and waits until it prints its port.
    explicit SimulatorProcess(const std::vector<std::string>& arguments,
                              const std::vector<std::string>& prefix = {});
    // The same, with the scanners given as the text of a JSON scanner file.
    static SimulatorProcess with_scanners(const std::string& json,
                                          const std::vector<std::string>& arguments = {},
                                          const std::vector<std::string>& prefix = {});

    SimulatorProcess(SimulatorProcess&& other) noexcept;
    SimulatorProcess(const SimulatorProcess&) = delete;
    SimulatorProcess& operator=(const SimulatorProcess&) = delete;
    SimulatorProcess& operator=(SimulatorProcess&&) = delete;
    ~SimulatorProcess();

    // 0 when the simulator did not start.
    std::uint16_t port() const { return port_; }

    // Stops the simulator now.
    void stop();

    // Waits up to `time` for the simulator to end by itself; true when it has.
    bool ends_within(std::chrono::milliseconds time);

  private:
#ifdef _WIN32
    using Process = void*;  // the process's HANDLE
    static constexpr Process no_process = nullptr;
#else
    using Process = pid_t;
    static constexpr Process no_process = -1;
#endif

    // The name of a new, empty file for a scanner file.
    static std::string new_scanner_file();

    Process process_ = no_process;
    std::uint16_t port_ = 0;
    std::string config_file_;
};
