/*
 * Turns a device record into its table row's texts; the clipboard text is built from the drawing's
 * cells.
 */
#include "device_manager/device_row.h"

#include "network/plain_text.h"
#include "network/zenk_device.h"

std::array<std::string, device_row_columns> device_row_cells(const Network::ZenkDevice& device) {
    return {std::to_string(static_cast<unsigned long long>(device.id) + 1), device.name,
            device.serial_no, device.version, ip_address_text(device)};
}

std::string device_row_item_text(const Network::ZenkDevice& device) {
    return device.name + ":" + device.serial_no;
}

std::string device_row_copy_text(const Network::ZenkDevice& device) {
    std::string text;
    for (const std::string& cell : device_row_cells(device)) {
        // The first cell is a number, so only it goes without a tab; a later empty cell still gets
        // its own.
        text += (text.empty() ? "" : "\t") + Network::plain_device_text(cell);
    }
    return text;
}
