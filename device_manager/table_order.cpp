/*
 * Sorts the device table's rows and keeps the chosen order in the registry. Sorting works on
 * pointers into the caller's deque, so the devices stay where they are and must outlive the
 * returned rows. Reading and writing both open the tools key before using its values, and a kept
 * column is checked against the table's column count.
 */
#include "device_manager/table_order.h"

#include <algorithm>
#include <compare>
#include <string_view>

#include "common_logic/registry_settings.h"
#include "device_manager/device_row.h"
#include "network/socket_headers.h"
#include "network/zenk_device.h"

using platform::RegistryRoot;
using platform::RegistryValue;

namespace {

// A Latin-1 byte with its letter case folded to lower case.
unsigned char folded(unsigned char byte) {
    // 0xC0 to 0xDE hold Latin-1's further capitals, each 0x20 below its small letter: 0xC4 (Ä)
    // becomes 0xE4 (ä). 0xD7 in their midst is the multiplication sign and has no case.
    const bool upper =
        (byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7);
    return upper ? static_cast<unsigned char>(byte + 0x20) : byte;
}

// Texts as the table shows them (up to the first NUL), case folded.
std::weak_ordering compare_texts(std::string_view a, std::string_view b) {
    a = a.substr(0, a.find('\0'));
    b = b.substr(0, b.find('\0'));
    return std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return folded(static_cast<unsigned char>(x)) <=> folded(static_cast<unsigned char>(y));
        });
}

std::weak_ordering compare_in_column(const Network::ZenkDevice& a, const Network::ZenkDevice& b,
                                     int column) {
    switch (column) {
        case 0:
            return a.id <=> b.id;
        case 1:
            return compare_texts(a.name, b.name);
        case 2:
            return compare_texts(a.serial_no, b.serial_no);
        case 3:
            if (const auto by_number = a.version_number <=> b.version_number; by_number != 0) {
                return by_number;
            }
            return compare_texts(a.version, b.version);
        case 4:
            return ntohl(a.ip_address) <=> ntohl(b.ip_address);
        default:
            return std::weak_ordering::equivalent;
    }
}

// Leaves number as it was when the value is missing or of another type, so the caller's initial
// value serves as the default.
bool read_number(platform::Registry& registry, std::string_view name, std::uint32_t& number) {
    const auto value = registry.read_value(RegistryRoot::current_user, tools_key, name);
    if (!value || value->type != RegistryValue::Type::number) {
        return false;
    }
    number = value->number;
    return true;
}

}  // namespace

std::vector<const Network::ZenkDevice*> ordered_devices(
    const std::deque<Network::ZenkDevice>& devices, TableOrder order) {
    std::vector<const Network::ZenkDevice*> rows;
    rows.reserve(devices.size());
    for (const Network::ZenkDevice& device : devices) {
        rows.push_back(&device);
    }
    if (order.column >= 0 && order.column < device_row_columns) {
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const Network::ZenkDevice* a, const Network::ZenkDevice* b) {
                             const auto by_key = compare_in_column(*a, *b, order.column);
                             // Descending turns the test round rather than reversing the sorted
                             // rows: equal keys answer false either way, and the stable sort
                             // leaves them in discovery order.
                             return order.descending ? by_key > 0 : by_key < 0;
                         });
    }
    return rows;
}

TableOrder read_table_order(platform::Registry& registry) {
    std::uint32_t column = 0;
    std::uint32_t descending = 0;
    // The column is compared unsigned, so a stored 0xFFFFFFFF is rejected as too large instead of
    // becoming -1.
    if (!registry.open_key(RegistryRoot::current_user, tools_key, false) ||
        !read_number(registry, "sort_column", column) ||
        column >= static_cast<std::uint32_t>(device_row_columns)) {
        return {};
    }
    // The result is ignored: without this value the order is ascending.
    read_number(registry, "sort_descending", descending);
    return {static_cast<int>(column), descending != 0};
}

// An order without a column is not written and returns false, leaving the kept values alone. The
// column goes first; if that write fails, the direction is not tried.
bool write_table_order(platform::Registry& registry, TableOrder order) {
    if (order.column < 0 || !registry.open_key(RegistryRoot::current_user, tools_key, true)) {
        return false;
    }
    return registry.write_value(
               RegistryRoot::current_user, tools_key, "sort_column",
               RegistryValue::of_number(static_cast<std::uint32_t>(order.column))) &&
           registry.write_value(RegistryRoot::current_user, tools_key, "sort_descending",
                                RegistryValue::of_number(order.descending ? 1 : 0));
}
