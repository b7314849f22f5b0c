/*
 * Owns the wizard's steps, marks the active one and redraws the list when that changes. It also
 * provides the wait that lets the window handle events while a step is running.
 */
#include "installer/status_manager.h"

#include <algorithm>

namespace Status {

namespace {

constexpr int wait_slice_ms = 10;

}  // namespace

Manager::Manager(const Language::Manager& catalogue, std::function<void()> process_events,
                 SleepFunction sleep)
    : catalogue(catalogue), process_events_(std::move(process_events)), sleep_(std::move(sleep)) {}

Item& Manager::add(std::unique_ptr<Item> item) {
    // The list holds pointers, so the returned reference stays valid as more steps are added.
    return *items.emplace_back(std::move(item));
}

Item* Manager::active_item() const {
    const auto found =
        std::find_if(items.begin(), items.end(), [](const auto& item) { return item->active; });
    return found == items.end() ? nullptr : found->get();
}

Item* Manager::item_by_index(int index) const {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const auto& item) { return item->index == index; });
    return found == items.end() ? nullptr : found->get();
}

Item* Manager::item_by_name(std::string_view name) const {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const auto& item) { return item->name == name; });
    return found == items.end() ? nullptr : found->get();
}

void Manager::activate(int index, Canvas& canvas) {
    for (const auto& item : items) {
        item->active = false;
    }
    Item* item = item_by_index(index);
    // An unknown index leaves no step active and the canvas as it was.
    if (item == nullptr) {
        return;
    }
    item->active = true;
    for (const auto& each : items) {
        each->draw(canvas);
    }
}

// Returns true if the wait was cut short. Whole slices are slept, so 25 takes three, about 30 ms;
// zero or less returns false at once, without handling events or looking at the flags.
bool Manager::wait(int milliseconds) {
    while (milliseconds > 0) {
        process_events_();
        sleep_(std::chrono::milliseconds(wait_slice_ms));
        milliseconds = std::max(0, milliseconds - wait_slice_ms);
        if (cancelled || stopped_) {
            return true;
        }
    }
    return false;
}

}  // namespace Status
