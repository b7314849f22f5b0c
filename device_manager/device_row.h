#pragma once

#include <array>
#include <string>

namespace Network {
struct ZenkDevice;
}

// What the device table shows of a device, as the device's bytes.

inline constexpr int device_row_columns = 5;

// The cells in column order: id + 1, name, serial number, version, IP address.
std::array<std::string, device_row_columns> device_row_cells(const Network::ZenkDevice& device);

// The row's item text, which the drawing does not show: name, ":", serial number.
std::string device_row_item_text(const Network::ZenkDevice& device);

// The row as the clipboard gets it, in UTF-8: the five cells as the table shows them, without
// control characters, separated by tabs.
std::string device_row_copy_text(const Network::ZenkDevice& device);
