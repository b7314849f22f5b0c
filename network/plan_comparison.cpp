/*
 * Pairs found devices with the entries of a plan and gives each pair, and each one left over, a
 * status. The plan is first indexed by serial number or by place, then each found device claims at
 * most one entry, and only when all claims are settled are the results written. The results point
 * into the plan and the found list, so both must outlive the comparison and keep their elements in
 * place.
 */
#include "network/plan_comparison.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "network/plain_text.h"

namespace Network {

namespace {

bool differs(const std::string& planned, const std::string& found) {
    return !planned.empty() && planned != found;
}

ComparedDevice compared(const PlannedDevice& planned, const ZenkDevice& found) {
    ComparedDevice device{PlanStatus::as_planned, &planned, &found};
    device.address_differs = planned.ip_address && *planned.ip_address != found.ip_address;
    device.name_differs = differs(planned.name, plain_device_text(found.name));
    device.version_differs = differs(planned.version, plain_device_text(found.version));
    // The address outranks the texts: a device both moved and renamed has the status moved, with
    // name_differs still set.
    if (device.address_differs) {
        device.status = PlanStatus::moved;
    } else if (device.name_differs || device.version_differs) {
        device.status = PlanStatus::changed;
    }
    return device;
}

}  // namespace

std::size_t PlanComparison::count(PlanStatus status) const {
    return static_cast<std::size_t>(
        std::count_if(devices.begin(), devices.end(),
                      [status](const ComparedDevice& device) { return device.status == status; }));
}

bool PlanComparison::matches() const {
    // Unexpected devices are in the list as well, so a single one makes the numbers differ. An
    // empty plan with nothing found matches, 0 being equal to 0.
    return count(PlanStatus::as_planned) == devices.size();
}

PlanComparison compare_with_plan(std::span<const PlannedDevice> plan,
                                 const std::deque<ZenkDevice>& found) {
    std::unordered_map<std::string, std::size_t> by_serial;
    std::map<std::pair<std::string, std::uint32_t>, std::size_t> by_place;
    for (std::size_t index = 0; index < plan.size(); ++index) {
        const PlannedDevice& planned = plan[index];
        if (!planned.serial_no.empty()) {
            // emplace keeps the first entry of a repeated serial number; a later one is in no
            // index and comes out as missing.
            by_serial.emplace(planned.serial_no, index);
        } else if (planned.ip_address) {
            // An entry with neither serial number nor address is not indexed at all, so it comes
            // out as missing too.
            by_place.emplace(std::pair{planned.name, *planned.ip_address}, index);
        }
    }

    // The found device taken for each planned one, by index into found.
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::vector<std::size_t> taken(plan.size(), none);
    std::vector<bool> serial_known(found.size(), false);
    for (std::size_t index = 0; index < found.size(); ++index) {
        const ZenkDevice& device = found[index];
        const std::string serial = plain_device_text(device.serial_no);
        std::size_t planned = none;
        if (const auto match = by_serial.find(serial);
            !serial.empty() && match != by_serial.end()) {
            planned = match->second;
            // Set before the choice below, so that a device losing its entry to another is still
            // known by its serial number.
            serial_known[index] = true;
            const std::size_t earlier = taken[planned];
            const auto& address = plan[planned].ip_address;
            // If the plan says .5 and the devices answer from .9 and then .5, the second replaces
            // the first; in the other order the first stays.
            const bool better =
                earlier == none ||
                (address && found[earlier].ip_address != *address && device.ip_address == *address);
            if (!better) {
                // The loser is not tried by name and address; it ends as unexpected.
                continue;
            }
        } else if (const auto place =
                       by_place.find(std::pair{plain_device_text(device.name), device.ip_address});
                   place != by_place.end() && taken[place->second] == none) {
            // A device whose serial number is not in the plan can also come here and take an entry
            // that has none. The first one found keeps the entry.
            planned = place->second;
        } else {
            continue;
        }
        taken[planned] = index;
    }

    PlanComparison comparison;
    // Filled from the final claims, because a device that had claimed an entry may have been
    // replaced since.
    std::vector<bool> matched(found.size(), false);
    for (std::size_t index = 0; index < plan.size(); ++index) {
        if (taken[index] == none) {
            comparison.devices.push_back({PlanStatus::missing, &plan[index], nullptr});
        } else {
            matched[taken[index]] = true;
            comparison.devices.push_back(compared(plan[index], found[taken[index]]));
        }
    }
    for (std::size_t index = 0; index < found.size(); ++index) {
        if (!matched[index]) {
            ComparedDevice device{PlanStatus::unexpected, nullptr, &found[index]};
            device.serial_taken = serial_known[index];
            comparison.devices.push_back(device);
        }
    }
    return comparison;
}

const char* plan_status_word(PlanStatus status) {
    switch (status) {
        case PlanStatus::as_planned:
            return "as planned";
        case PlanStatus::moved:
            return "moved";
        case PlanStatus::changed:
            return "changed";
        case PlanStatus::missing:
            return "missing";
        case PlanStatus::unexpected:
            return "unexpected";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

}  // namespace Network
