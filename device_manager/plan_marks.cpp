#include "device_manager/plan_marks.h"

#include "common_logic/language_manager.h"
#include "device_manager/filled_in_text.h"
#include "network/device_plan.h"
#include "network/ipv4_text.h"

PlanMarks plan_marks(const std::vector<Network::PlannedDevice>& plan,
                     const std::deque<Network::ZenkDevice>& devices) {
    PlanMarks marks;
    for (const Network::ComparedDevice& device :
         Network::compare_with_plan(plan, devices).devices) {
        if (device.status == Network::PlanStatus::missing) {
            marks.missing.push_back(device.planned);
        } else if (device.status != Network::PlanStatus::as_planned) {
            marks.marked.emplace(device.found, device);
        }
    }
    return marks;
}

std::string plan_mark_text(const Network::ComparedDevice& device,
                           const Language::Manager& catalogue) {
    std::vector<std::string> lines;
    if (device.planned == nullptr) {
        lines.push_back(catalogue.term_label(device.serial_taken ? "main_plan_serial_taken"
                                                                 : "main_plan_unexpected"));
    } else {
        if (device.address_differs) {
            lines.push_back(filled_in(catalogue.term_label("main_plan_moved"),
                                      {Network::dotted_address(*device.planned->ip_address)}));
        }
        if (device.name_differs) {
            lines.push_back(
                filled_in(catalogue.term_label("main_plan_renamed"), {device.planned->name}));
        }
        if (device.version_differs) {
            lines.push_back(
                filled_in(catalogue.term_label("main_plan_version"), {device.planned->version}));
        }
    }
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

std::array<std::string, device_row_columns> missing_row_cells(
    const Network::PlannedDevice& planned) {
    return {"", planned.name, planned.serial_no, planned.version,
            Network::planned_address_text(planned)};
}

std::string missing_row_text(const Network::PlannedDevice& planned,
                             const Language::Manager& catalogue) {
    return filled_in(catalogue.term_label("main_plan_missing"), {std::to_string(planned.line)});
}
