#include "device_manager/background_discovery.h"

#include <utility>

void BackgroundDiscovery::start(bool all_networks, std::function<void()> ended) {
    wait();
    run_ = std::jthread([this, all_networks, ended = std::move(ended)] {
        try {
            manager_.discover_devices({}, false, all_networks);
        } catch (...) {
            failure_ = std::current_exception();
        }
        ended();
    });
}

void BackgroundDiscovery::wait() {
    if (run_.joinable()) {
        run_.join();
    }
    if (failure_) {
        std::rethrow_exception(std::exchange(failure_, nullptr));
    }
}
