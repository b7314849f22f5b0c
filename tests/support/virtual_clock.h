#pragma once

#include <chrono>
#include <functional>
#include <vector>

// Virtual time for windows whose waits take a sleep function: a sleep advances the clock at
// once, so a test runs minutes of countdown in milliseconds. Actions scheduled for a virtual
// time run at the first run_due() at or after it, as a user acting then would.
class VirtualClock {
  public:
    std::chrono::milliseconds now() const { return now_; }

    void sleep(std::chrono::milliseconds duration) { now_ += duration; }
    // The sleep function to hand to the window or its logic.
    std::function<void(std::chrono::milliseconds)> sleep_function() {
        return [this](std::chrono::milliseconds duration) { sleep(duration); };
    }

    void at(std::chrono::milliseconds time, std::function<void()> action) {
        scheduled_.push_back({time, std::move(action)});
    }

    // Runs, once each, the scheduled actions whose time has come.
    void run_due() {
        for (std::size_t i = 0; i < scheduled_.size(); ++i) {
            if (scheduled_[i].action && now_ >= scheduled_[i].time) {
                std::function<void()> action = std::move(scheduled_[i].action);
                scheduled_[i].action = nullptr;
                action();
            }
        }
    }

  private:
    struct Scheduled {
        std::chrono::milliseconds time;
        std::function<void()> action;
    };

    std::chrono::milliseconds now_{0};
    std::vector<Scheduled> scheduled_;
};
