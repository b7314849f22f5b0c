#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "network/device_plan.h"
#include "network/zenk_device.h"

namespace Network {

// What changed on the line between two discovery runs.
struct WatchEvent {
    enum class Kind {
        appeared,     // a device answered that did not before
        disappeared,  // a device answered in none of the last two runs
        changed,      // a device answers with another address, name or version
        missing,      // with a plan: a planned device is not there (first run), or went away
        back,         // with a plan: a planned device that went missing answers again
    };
    Kind kind = Kind::appeared;
    DeviceValues device;  // as it answers now, or as it answered last
    bool seen = true;     // false: a planned device not found since the watch began
    DeviceValues before;  // changed: as it answered before
    const PlannedDevice* planned = nullptr;  // with a plan: the planned device it is
};

// Follows the line from one discovery run to the next and tells what changed. A device is known
// by its serial number (by name and address when it has none); it has disappeared when it
// missed two runs in a row, so that one lost reply is no news. The first run tells every device
// as appeared and, with a plan, every planned device not found as missing.
class LineWatch {
  public:
    // Without a plan, or with one (which must outlive the watch).
    LineWatch() = default;
    explicit LineWatch(const std::vector<PlannedDevice>& plan) : plan_(&plan) {}

    // The events of the next run's devices, in this order: changed and appeared devices in the
    // order found, then the disappeared ones, then (first run) the missing planned ones.
    std::vector<WatchEvent> next_run(const std::deque<ZenkDevice>& devices);

  private:
    struct Known {
        DeviceValues device;
        const PlannedDevice* planned = nullptr;
        int missed = 0;  // runs in a row without it
    };

    const std::vector<PlannedDevice>* plan_ = nullptr;
    bool first_run_ = true;
    std::map<std::string, Known> known_;
    // Planned devices told missing and not back since.
    std::set<const PlannedDevice*> missing_;
};

// The word of an event's kind as the tools print it: "appeared", "disappeared", ...
const char* watch_event_word(WatchEvent::Kind kind);

}  // namespace Network
