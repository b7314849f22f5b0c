#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Network {

// One device of a planned line: a row of a saved device list, or of one written by hand. Texts in
// UTF-8 as the device table shows them; an empty text (or no address) is not planned.
struct PlannedDevice {
    std::size_t line = 0;  // the line of the list its row starts on
    std::string name;
    std::string serial_no;
    std::string version;
    std::optional<std::uint32_t> ip_address;  // network byte order
};

// The planned address in dotted form, or an empty text where no address is planned.
std::string planned_address_text(const PlannedDevice& device);

// Why a list cannot serve as a plan, and on which line (0: the file as a whole).
struct PlanError {
    std::size_t line = 0;
    std::string reason;
};

// "line N: reason", or the reason alone for the file as a whole.
std::string plan_error_text(const PlanError& error);

// The planned devices of a device list in UTF-8 comma-separated values, as "Save list…" and
// zenk_discover --csv write it: a header row naming the columns, then a row per device. Columns
// are found by their header ("Name", "Serial number" or "Serial no.", "Version", "IP address",
// or the German table's "Seriennr.", "IP-Adresse"; letter case and spaces around do not matter),
// others are ignored, so a list with three columns typed into a spreadsheet does. A cell that the
// writer guarded against being taken for a formula (a ' before = + - or @) is read without its '.
// Empty rows are skipped. Nothing (the reason in error) for a text that is not comma-separated
// UTF-8, a header without a serial number column nor both name and address, an address that is
// none, a row that names neither a serial number nor a name and an address, and two rows with one
// serial number (or without one, with one name and address).
std::optional<std::vector<PlannedDevice>> parse_device_plan(std::string_view text,
                                                            PlanError& error);

// The same, from a plain file of at most 16 MiB.
std::optional<std::vector<PlannedDevice>> read_device_plan(const std::filesystem::path& path,
                                                           PlanError& error);

}  // namespace Network
