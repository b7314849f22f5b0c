#pragma once

#include <string>

#include "network/plan_comparison.h"

// The comparison of the line with its plan as zenk_discover --expect prints it: one line per
// device (status, serial number, name, version and address; what differs from the plan in
// brackets), then a summary line that ends "the line matches the list" or "the line does not
// match the list". Texts as the table shows them, made harmless for the terminal.
std::string plan_report_text(const Network::PlanComparison& comparison);

// The same as one JSON object: "devices" (each with "status", "found" with the found device's
// texts and address, "planned" with the planned ones and their "line" (either null where there is
// none), "differs" naming the fields and "serial_taken"), "summary" with the counts, and
// "matches".
std::string plan_report_json(const Network::PlanComparison& comparison);

// The same as comma-separated values: a header row, then one row per device with the status,
// the found texts and address, the planned ones and the plan's line.
std::string plan_report_csv(const Network::PlanComparison& comparison);

// What differs from the plan, for a line of text: "planned at 10.0.0.2; planned name \"In\"" ...
std::string plan_differences_text(const Network::ComparedDevice& device);

// The summary line without its line end.
std::string plan_summary_text(const Network::PlanComparison& comparison);
