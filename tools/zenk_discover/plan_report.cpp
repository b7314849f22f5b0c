#include "tools/zenk_discover/plan_report.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "network/device_csv.h"
#include "network/device_plan.h"
#include "network/ipv4_text.h"
#include "network/plain_text.h"
#include "support/csv_text.h"
#include "support/json_text.h"

namespace {

using Network::ComparedDevice;
using Network::PlanStatus;

constexpr std::array all_statuses{PlanStatus::as_planned, PlanStatus::moved, PlanStatus::changed,
                                  PlanStatus::missing, PlanStatus::unexpected};

// The texts of a compared device as shown: the found device's, or the planned ones of a missing
// device.
struct ShownTexts {
    std::string name, serial_no, version, ip_address;
};

ShownTexts planned(const ComparedDevice& device) {
    if (device.planned == nullptr) {
        return {};
    }
    return {device.planned->name, device.planned->serial_no, device.planned->version,
            Network::planned_address_text(*device.planned)};
}

ShownTexts found(const ComparedDevice& device) {
    if (device.found == nullptr) {
        return {};
    }
    return {Network::plain_device_text(device.found->name),
            Network::plain_device_text(device.found->serial_no),
            Network::plain_device_text(device.found->version),
            Network::dotted_address(device.found->ip_address)};
}

ShownTexts shown(const ComparedDevice& device) {
    return device.found != nullptr ? found(device) : planned(device);
}

// Characters of a UTF-8 text.
std::size_t text_width(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// How many devices are planned and how many were found.
std::pair<std::size_t, std::size_t> planned_and_found(const Network::PlanComparison& comparison) {
    std::pair<std::size_t, std::size_t> counts{0, 0};
    for (const ComparedDevice& device : comparison.devices) {
        counts.first += device.planned != nullptr ? 1 : 0;
        counts.second += device.found != nullptr ? 1 : 0;
    }
    return counts;
}

std::string json_planned(const ComparedDevice& device) {
    if (device.planned == nullptr) {
        return "null";
    }
    const ShownTexts texts = planned(device);
    return "{\"line\": " + std::to_string(device.planned->line) +
           ", \"name\": " + json_string(texts.name) +
           ", \"serial_no\": " + json_string(texts.serial_no) +
           ", \"version\": " + json_string(texts.version) +
           ", \"ip_address\": " + json_string(texts.ip_address) + "}";
}

std::string json_found(const ComparedDevice& device) {
    if (device.found == nullptr) {
        return "null";
    }
    const ShownTexts texts = found(device);
    return "{\"name\": " + json_string(texts.name) +
           ", \"serial_no\": " + json_string(texts.serial_no) +
           ", \"version\": " + json_string(texts.version) +
           ", \"ip_address\": " + json_string(texts.ip_address) + "}";
}

std::vector<std::string> differing_fields(const ComparedDevice& device) {
    std::vector<std::string> fields;
    if (device.address_differs) {
        fields.push_back("ip_address");
    }
    if (device.name_differs) {
        fields.push_back("name");
    }
    if (device.version_differs) {
        fields.push_back("version");
    }
    return fields;
}

std::string status_key(PlanStatus status) {
    std::string key = Network::plan_status_word(status);
    for (char& c : key) {
        c = c == ' ' ? '_' : c;
    }
    return key;
}

}  // namespace

std::string plan_differences_text(const ComparedDevice& device) {
    const ShownTexts plan = planned(device);
    std::vector<std::string> parts;
    if (device.address_differs) {
        parts.push_back("planned at " + plan.ip_address);
    }
    if (device.name_differs) {
        parts.push_back("planned name \"" + Network::printable(plan.name) + "\"");
    }
    if (device.version_differs) {
        parts.push_back("planned version " + Network::printable(plan.version));
    }
    if (device.serial_taken) {
        parts.push_back("another device with this serial number is the planned one");
    }
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : "; ") + part;
    }
    return text;
}

std::string plan_summary_text(const Network::PlanComparison& comparison) {
    const auto [planned_count, found_count] = planned_and_found(comparison);
    std::string text =
        std::to_string(planned_count) + " planned, " + std::to_string(found_count) + " found: ";
    std::string counts;
    for (const PlanStatus status : all_statuses) {
        const std::size_t count = comparison.count(status);
        if (count > 0 || status == PlanStatus::as_planned) {
            counts += (counts.empty() ? "" : ", ") + std::to_string(count) + " " +
                      Network::plan_status_word(status);
        }
    }
    return text + counts + "; the line " +
           (comparison.matches() ? "matches the list" : "does not match the list");
}

std::string plan_report_text(const Network::PlanComparison& comparison) {
    // Status (with its colon), serial number, name, version, address, each column as wide as
    // its widest cell; what differs follows.
    std::vector<std::array<std::string, 5>> rows;
    std::vector<std::string> differences;
    std::array<std::size_t, 5> widths{};
    for (const ComparedDevice& device : comparison.devices) {
        const ShownTexts texts = shown(device);
        rows.push_back(
            {std::string(Network::plan_status_word(device.status)) + ":",
             Network::printable(texts.serial_no.empty() ? "(no serial number)" : texts.serial_no),
             Network::printable(texts.name), Network::printable(texts.version), texts.ip_address});
        differences.push_back(plan_differences_text(device));
        for (std::size_t column = 0; column < widths.size(); ++column) {
            widths[column] = std::max(widths[column], text_width(rows.back()[column]));
        }
    }
    std::string out;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        std::string line;
        for (std::size_t column = 0; column < widths.size(); ++column) {
            line += rows[row][column];
            if (column + 1 < widths.size()) {
                line += std::string(widths[column] - text_width(rows[row][column]) + 2, ' ');
            }
        }
        if (!differences[row].empty()) {
            line += "  (" + differences[row] + ")";
        } else {
            line.erase(line.find_last_not_of(' ') + 1);
        }
        out += line + "\n";
    }
    return out + plan_summary_text(comparison) + "\n";
}

std::string plan_report_json(const Network::PlanComparison& comparison) {
    std::string out = "{\"devices\": [";
    bool first = true;
    for (const ComparedDevice& device : comparison.devices) {
        out += first ? "\n  {" : ",\n  {";
        first = false;
        out += "\"status\": " + json_string(Network::plan_status_word(device.status));
        out += ", \"found\": " + json_found(device);
        out += ", \"planned\": " + json_planned(device);
        std::string differs;
        for (const std::string& field : differing_fields(device)) {
            differs += (differs.empty() ? "" : ", ") + json_string(field);
        }
        out += ", \"differs\": [" + differs + "]";
        out += std::string(", \"serial_taken\": ") + (device.serial_taken ? "true" : "false") + "}";
    }
    out += first ? "],\n" : "\n],\n";
    const auto [planned_count, found_count] = planned_and_found(comparison);
    out += "\"summary\": {\"planned\": " + std::to_string(planned_count) +
           ", \"found\": " + std::to_string(found_count);
    for (const PlanStatus status : all_statuses) {
        out += ", \"" + status_key(status) + "\": " + std::to_string(comparison.count(status));
    }
    return out + "},\n\"matches\": " + (comparison.matches() ? "true" : "false") + "}\n";
}

std::string plan_report_csv(const Network::PlanComparison& comparison) {
    std::string out =
        csv_record({"Status", "Name", "Serial number", "Version", "IP address", "Planned name",
                    "Planned serial number", "Planned version", "Planned IP address", "List line"});
    // The text cells as the device list writes them: without control characters (a list's
    // cells may hold any), guarded against being taken for a formula.
    const auto text = [](const std::string& cell) {
        return Network::text_cell(Network::printable(cell));
    };
    for (const ComparedDevice& device : comparison.devices) {
        const ShownTexts texts = found(device);
        const ShownTexts plan = planned(device);
        out +=
            csv_record({Network::plan_status_word(device.status), text(texts.name),
                        text(texts.serial_no), text(texts.version), texts.ip_address,
                        text(plan.name), text(plan.serial_no), text(plan.version), plan.ip_address,
                        device.planned ? std::to_string(device.planned->line) : ""});
    }
    return out;
}
