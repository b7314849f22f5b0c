#pragma once

#include <cstddef>
#include <deque>
#include <span>
#include <vector>

#include "network/device_plan.h"
#include "network/zenk_device.h"

namespace Network {

// How a device of the line stands to the plan.
enum class PlanStatus {
    as_planned,  // found as planned
    moved,       // found at another address (and perhaps changed as well)
    changed,     // found at its address, with another name or version
    missing,     // planned, not found
    unexpected,  // found, not planned
};

// One planned device with the device found for it, or one of the two alone.
struct ComparedDevice {
    PlanStatus status = PlanStatus::as_planned;
    const PlannedDevice* planned = nullptr;  // none for an unexpected device
    const ZenkDevice* found = nullptr;       // none for a missing device
    // What the found device shows otherwise than planned; a text or address the plan leaves
    // empty differs in nothing.
    bool address_differs = false;
    bool name_differs = false;
    bool version_differs = false;
    // Unexpected: another found device with its serial number took the planned one.
    bool serial_taken = false;
};

// The line compared with its plan: the planned devices in the plan's order, then the unexpected
// ones in the order found.
struct PlanComparison {
    std::vector<ComparedDevice> devices;

    // How many devices have the status.
    std::size_t count(PlanStatus status) const;
    // Every planned device was found as planned, and no other.
    bool matches() const;
};

// Matches the found devices to the planned ones: by serial number, and a planned device without
// serial number by name and address. Of several found devices with one serial number, the one at
// the planned address is taken, else the first found. Texts compare as the table shows them.
PlanComparison compare_with_plan(std::span<const PlannedDevice> plan,
                                 const std::deque<ZenkDevice>& found);

// The word of a status as the tools print it: "as planned", "moved", ...
const char* plan_status_word(PlanStatus status);

}  // namespace Network
