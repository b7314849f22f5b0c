#include "network/device_plan.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <istream>
#include <iterator>
#include <map>
#include <utility>

#include "network/device_csv.h"
#include "network/ipv4_text.h"
#include "network/plain_text.h"
#include "platform/input_file.h"
#include "support/csv_records.h"

namespace Network {

namespace {

// A cell as a reason quotes it: the list may hold any bytes, and the reason is shown on a
// terminal, so control characters are shown as '?'.
std::string quoted_cell(const std::string& cell) {
    return "\"" + printable(cell) + "\"";
}

enum Column { name_column, serial_column, version_column, address_column, column_count };

// The header texts each column goes by, in lower case: those of the saved list, and those the
// device table shows in English and German, which a list typed by hand copies.
const std::array<std::vector<std::string_view>, column_count> column_headers{{
    {"name"},
    {"serial number", "serial no.", "serial no", "serial", "seriennr.", "seriennummer"},
    {"version"},
    {"ip address", "ip", "ip-adresse"},
}};

std::string header_key(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    std::string key(first == text.npos ? "" : text.substr(first, last - first + 1));
    std::transform(key.begin(), key.end(), key.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return key;
}

// The line of the first byte that is no part of a UTF-8 character, or 0.
std::size_t first_line_not_utf8(std::string_view text) {
    std::size_t line = 1;
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        line += byte == '\n' ? 1 : 0;
        const std::size_t length = byte < 0x80                   ? 1
                                   : byte >= 0xC2 && byte < 0xE0 ? 2
                                   : byte >= 0xE0 && byte < 0xF0 ? 3
                                   : byte >= 0xF0 && byte < 0xF5 ? 4
                                                                 : 0;
        if (length == 0 || at + length > text.size()) {
            return line;
        }
        for (std::size_t next = 1; next < length; ++next) {
            if ((static_cast<unsigned char>(text[at + next]) & 0xC0) != 0x80) {
                return line;
            }
        }
        at += length;
    }
    return 0;
}

// Where each column is in the header; -1 where it is not.
std::array<int, column_count> find_columns(const std::vector<std::string>& header) {
    std::array<int, column_count> at{};
    at.fill(-1);
    for (std::size_t field = 0; field < header.size(); ++field) {
        const std::string key = header_key(header[field]);
        for (std::size_t column = 0; column < column_count; ++column) {
            const auto& names = column_headers[column];
            if (at[column] < 0 && std::find(names.begin(), names.end(), key) != names.end()) {
                at[column] = static_cast<int>(field);
            }
        }
    }
    return at;
}

// Why a header of one field does not separate its columns by commas, or an empty text.
std::string separator_fault(const std::vector<std::string>& header) {
    if (header.size() != 1) {
        return {};
    }
    for (const auto& [separator, named] : {std::pair{';', "semicolons"}, std::pair{'\t', "tabs"}}) {
        if (header.front().find(separator) != std::string::npos) {
            return std::string("the columns are separated by ") + named +
                   ", not by commas; save the list as comma-separated values";
        }
    }
    return {};
}

}  // namespace

std::string planned_address_text(const PlannedDevice& device) {
    return device.ip_address ? dotted_address(*device.ip_address) : "";
}

std::string plan_error_text(const PlanError& error) {
    return error.line == 0 ? error.reason
                           : "line " + std::to_string(error.line) + ": " + error.reason;
}

std::optional<std::vector<PlannedDevice>> parse_device_plan(std::string_view text,
                                                            PlanError& error) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    if (const std::size_t nul = text.find('\0'); nul != text.npos) {
        error = {static_cast<std::size_t>(std::count(
                     text.begin(), text.begin() + static_cast<std::ptrdiff_t>(nul), '\n')) +
                     1,
                 "not comma-separated text: it holds a NUL byte"};
        return std::nullopt;
    }
    if (const std::size_t line = first_line_not_utf8(text); line != 0) {
        error = {line, "not UTF-8 text; save the list as UTF-8 comma-separated values"};
        return std::nullopt;
    }
    CsvError csv_error;
    const std::optional<std::vector<CsvRecord>> records = read_csv_records(text, csv_error);
    if (!records) {
        error = {csv_error.line, csv_error.reason};
        return std::nullopt;
    }
    if (records->empty()) {
        error = {0, "the list is empty; its first line names the columns"};
        return std::nullopt;
    }
    const CsvRecord& header = records->front();
    if (std::string fault = separator_fault(header.fields); !fault.empty()) {
        error = {header.line, std::move(fault)};
        return std::nullopt;
    }
    const std::array<int, column_count> at = find_columns(header.fields);
    if (at[serial_column] < 0 && (at[name_column] < 0 || at[address_column] < 0)) {
        error = {header.line,
                 "no column \"Serial number\", nor both \"Name\" and \"IP address\"; the first "
                 "line names the columns"};
        return std::nullopt;
    }

    std::vector<PlannedDevice> plan;
    std::map<std::string, std::size_t> serial_lines;
    std::map<std::pair<std::string, std::uint32_t>, std::size_t> place_lines;
    for (auto record = std::next(records->begin()); record != records->end(); ++record) {
        auto cell = [&](Column column) {
            const int field = at[column];
            return field >= 0 && static_cast<std::size_t>(field) < record->fields.size()
                       ? unguarded_cell(record->fields[static_cast<std::size_t>(field)])
                       : std::string();
        };
        if (std::all_of(record->fields.begin(), record->fields.end(),
                        [](const std::string& field) { return field.empty(); })) {
            continue;
        }
        PlannedDevice device{record->line, cell(name_column), cell(serial_column),
                             cell(version_column), std::nullopt};
        if (const std::string address = cell(address_column); !address.empty()) {
            device.ip_address = parse_dotted_address(address);
            if (!device.ip_address) {
                error = {record->line, quoted_cell(address) + " is not an IPv4 address"};
                return std::nullopt;
            }
        }
        if (!device.serial_no.empty()) {
            const auto [known, added] = serial_lines.emplace(device.serial_no, record->line);
            if (!added) {
                error = {record->line, "the serial number " + quoted_cell(device.serial_no) +
                                           " is on line " + std::to_string(known->second) +
                                           " already"};
                return std::nullopt;
            }
        } else if (device.name.empty() || !device.ip_address) {
            error = {record->line,
                     "the row names neither a serial number nor a name and an IP address"};
            return std::nullopt;
        } else {
            const auto [known, added] =
                place_lines.emplace(std::pair{device.name, *device.ip_address}, record->line);
            if (!added) {
                error = {record->line, "a device without serial number named " +
                                           quoted_cell(device.name) +
                                           " at this address is on line " +
                                           std::to_string(known->second) + " already"};
                return std::nullopt;
            }
        }
        plan.push_back(std::move(device));
    }
    return plan;
}

std::optional<std::vector<PlannedDevice>> read_device_plan(const std::filesystem::path& path,
                                                           PlanError& error) {
    platform::InputFile file(path);
    std::istream in(&file);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (file.failed()) {
        error = {0, file.failure_reason()};
        return std::nullopt;
    }
    return parse_device_plan(text, error);
}

}  // namespace Network
