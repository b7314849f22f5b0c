/*
 * Turns successive lists of found devices into events by holding each list against what is
 * remembered from the runs before. A run first adds or updates the devices that answered, then
 * counts a miss for each remembered one that did not. Planned devices are told apart by their
 * address in memory, so the plan's vector must not be changed while the watch is in use.
 */
#include "network/line_watch.h"

#include <set>
#include <unordered_map>

#include "network/ipv4_text.h"
#include "network/plain_text.h"
#include "network/plan_comparison.h"

namespace Network {

namespace {

// How the watch knows a device from one run to the next.
std::string device_key(const DeviceValues& device) {
    const std::string serial = plain_device_text(device.serial_no);
    // The prefixes keep a serial number from equalling a name-and-address key. A device without a
    // serial number that changes its name or address gets a new key, so it is told as appeared,
    // not as changed.
    return serial.empty()
               ? "place:" + plain_device_text(device.name) + "@" + dotted_address(device.ip_address)
               : "serial:" + serial;
}

}  // namespace

std::vector<WatchEvent> LineWatch::next_run(const std::deque<ZenkDevice>& devices) {
    using Kind = WatchEvent::Kind;
    // The keys point into devices, so this map holds for the current call only.
    std::unordered_map<const ZenkDevice*, const PlannedDevice*> planned_as;
    if (plan_ != nullptr) {
        for (const ComparedDevice& compared : compare_with_plan(*plan_, devices).devices) {
            if (compared.found != nullptr && compared.planned != nullptr) {
                planned_as.emplace(compared.found, compared.planned);
            }
        }
    }

    std::vector<WatchEvent> events;
    std::set<std::string> seen;
    for (const ZenkDevice& device : devices) {
        std::string key = device_key(device);
        if (seen.contains(key)) {
            key += "@" + dotted_address(device.ip_address);  // one serial from two addresses
        }
        seen.insert(key);
        const auto planned = planned_as.find(&device);
        const PlannedDevice* planned_device =
            planned != planned_as.end() ? planned->second : nullptr;
        const DeviceValues& values = device;
        auto known = known_.find(key);
        if (known == known_.end()) {
            known_.emplace(key, Known{values, planned_device, 0});
            // A device told missing has lost its entry in known_, so its return comes through
            // here, and missing_ is what tells back from appeared.
            events.push_back({planned_device != nullptr && missing_.contains(planned_device)
                                  ? Kind::back
                                  : Kind::appeared,
                              values,
                              true,
                              {},
                              planned_device});
            // Does nothing for an unplanned device, as the set never holds null.
            missing_.erase(planned_device);
            continue;
        }
        known->second.missed = 0;
        // The match can differ from run to run; the latest one decides whether a later loss is
        // told as missing or as disappeared.
        known->second.planned = planned_device;
        if (!same_device(known->second.device, values)) {
            // The event copies the old values, so it must be built before they are overwritten.
            events.push_back({Kind::changed, values, true, known->second.device, planned_device});
            known->second.device = values;
        }
    }
    for (auto known = known_.begin(); known != known_.end();) {
        // The count goes up only for a device not seen, as the test stops at its first true part.
        // One miss gives 1 and keeps the entry; a second in a row gives 2 and drops it.
        if (seen.contains(known->first) || ++known->second.missed < 2) {
            ++known;
            continue;
        }
        const PlannedDevice* planned = known->second.planned;
        events.push_back({planned != nullptr ? Kind::missing : Kind::disappeared,
                          known->second.device,
                          true,
                          {},
                          planned});
        if (planned != nullptr) {
            missing_.insert(planned);
        }
        known = known_.erase(known);
    }
    // Planned devices that did not answer have no entry in known_, so the loop above cannot tell
    // them. Putting them in missing_ makes their first answer a back event.
    if (first_run_ && plan_ != nullptr) {
        std::set<const PlannedDevice*> found;
        for (const auto& [found_device, planned] : planned_as) {
            found.insert(planned);
        }
        for (const PlannedDevice& planned : *plan_) {
            if (!found.contains(&planned)) {
                events.push_back({Kind::missing, {}, false, {}, &planned});
                missing_.insert(&planned);
            }
        }
    }
    first_run_ = false;
    return events;
}

const char* watch_event_word(WatchEvent::Kind kind) {
    switch (kind) {
        case WatchEvent::Kind::appeared:
            return "appeared";
        case WatchEvent::Kind::disappeared:
            return "disappeared";
        case WatchEvent::Kind::changed:
            return "changed";
        case WatchEvent::Kind::missing:
            return "missing";
        case WatchEvent::Kind::back:
            return "back";
    }
    return "";
}

}  // namespace Network
