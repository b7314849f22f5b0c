#pragma once

#include <deque>
#include <vector>

namespace Network {
struct ZenkDevice;
}
namespace platform {
class Registry;
}

// The order the device table lists its rows in: by one column, either way, or (no column) in
// the order the discovery found the devices.
struct TableOrder {
    int column = -1;  // 0 to 4 as the table's columns; -1 the discovery's order
    bool descending = false;

    bool operator==(const TableOrder&) const = default;
};

// The devices in the table's order. Ids compare as numbers, versions by their version number
// (3.9 before 3.12), IP addresses by their value and the texts as shown, without regard to
// letter case. Devices with equal keys keep the discovery's order, either way.
std::vector<const Network::ZenkDevice*> ordered_devices(
    const std::deque<Network::ZenkDevice>& devices, TableOrder order);

// The order kept in the user's tools key ("sort_column", "sort_descending"); the discovery's
// order when none is kept or the kept one names no column.
TableOrder read_table_order(platform::Registry& registry);

// Keeps the order in the user's tools key. False when the key could not be opened or written.
bool write_table_order(platform::Registry& registry, TableOrder order);
