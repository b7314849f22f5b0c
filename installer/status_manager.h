#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "installer/status_item.h"

namespace Language {
class Manager;
}

namespace Status {

// Sleeps for the time given; tests pass one that only counts.
using SleepFunction = std::function<void(std::chrono::milliseconds)>;

// The wizard's steps, in index order, and the state they share.
class Manager {
  public:
    // process_events lets the window handle its pending events; the catalogue gives the steps'
    // texts. Both must outlive the manager.
    Manager(const Language::Manager& catalogue, std::function<void()> process_events,
            SleepFunction sleep);

    // Appends the step; the manager owns it from now on.
    Item& add(std::unique_ptr<Item> item);

    Item* active_item() const;
    Item* item_by_index(int index) const;
    Item* item_by_name(std::string_view name) const;

    // Makes the step with the index the only active one and redraws every row. An index that no
    // step has leaves none active and draws nothing.
    void activate(int index, Canvas& canvas);

    // Waits the milliseconds in 10 ms slices, letting the window handle its events before each.
    // True as soon as a slice ends with the wizard cancelled or stopped.
    bool wait(int milliseconds);

    // Ends every wait at its next slice, for good: the window is going away.
    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }

    const Language::Manager& catalogue;
    std::vector<std::unique_ptr<Item>> items;
    bool cancelled = false;
    bool device_missing = false;

  private:
    std::function<void()> process_events_;
    SleepFunction sleep_;
    bool stopped_ = false;
};

}  // namespace Status
