#pragma once

#include <exception>
#include <functional>
#include <thread>

#include "network/zenk_device_manager.h"

// Runs the device manager's discovery on a thread of its own, so that the window's event loop
// goes on meanwhile. The manager's list and its observer belong to the run until it has ended
// and wait has returned.
class BackgroundDiscovery {
  public:
    // The manager must outlive this object.
    explicit BackgroundDiscovery(Network::ZenkDeviceManager& manager) : manager_(manager) {}
    // Waits for a run that is still going.
    ~BackgroundDiscovery() = default;
    BackgroundDiscovery(const BackgroundDiscovery&) = delete;
    BackgroundDiscovery& operator=(const BackgroundDiscovery&) = delete;

    // Starts a run of every adapter, to its end (no stop at the first device); ended is called
    // on the run's thread once the run has ended, however it ended. A run still going is
    // waited for first.
    void start(bool all_networks, std::function<void()> ended);

    // Waits for the run to end, and passes on what it threw.
    void wait();

  private:
    Network::ZenkDeviceManager& manager_;
    std::exception_ptr failure_;
    std::jthread run_;  // last, so that it is joined before the rest goes
};
