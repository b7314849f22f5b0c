#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace Network {
struct ZenkDevice;
}
namespace Language {
class Manager;
}

// Why a device's address cannot work from this PC.
struct AddressMarks {
    bool no_address = false;  // the device answered from 0.0.0.0
    // The numbers the table shows (id + 1) of the other devices answering from the same address.
    std::vector<std::uint64_t> same_address;
    // The address lies outside the subnet of the adapter the reply came in on.
    bool outside_subnet = false;
};

// The marks of every device with at least one, by device.
std::unordered_map<const Network::ZenkDevice*, AddressMarks> address_marks(
    const std::deque<Network::ZenkDevice>& devices);

// The tooltip of a marked row: one line per mark, from the catalogue's terms, naming the other
// devices or the adapter (its description without control characters).
std::string address_mark_text(const AddressMarks& marks, const Network::ZenkDevice& device,
                              const Language::Manager& catalogue);
