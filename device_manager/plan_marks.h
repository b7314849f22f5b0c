#pragma once

#include <array>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "device_manager/device_row.h"
#include "network/plan_comparison.h"

namespace Language {
class Manager;
}

// How the device table shows its comparison with a saved list: the found devices that differ
// from the list (unexpected, moved, changed), each with what differs, and the planned devices
// that are missing, in the list's order.
struct PlanMarks {
    std::unordered_map<const Network::ZenkDevice*, Network::ComparedDevice> marked;
    std::vector<const Network::PlannedDevice*> missing;
};

// The marks of the devices against the plan (which must outlive them).
PlanMarks plan_marks(const std::vector<Network::PlannedDevice>& plan,
                     const std::deque<Network::ZenkDevice>& devices);

// The tooltip of a marked row: one line per difference, from the catalogue's terms.
std::string plan_mark_text(const Network::ComparedDevice& device,
                           const Language::Manager& catalogue);

// The cells of a missing device's row, in UTF-8: no id, then its planned name, serial number,
// version and address.
std::array<std::string, device_row_columns> missing_row_cells(
    const Network::PlannedDevice& planned);

// The tooltip of a missing device's row, naming its line in the list.
std::string missing_row_text(const Network::PlannedDevice& planned,
                             const Language::Manager& catalogue);
