#include "device_manager/address_marks.h"

#include <map>
#include <optional>

#include "common_logic/language_manager.h"
#include "device_manager/filled_in_text.h"
#include "network/ipv4_text.h"
#include "network/plain_text.h"
#include "network/zenk_device.h"

namespace {

std::uint64_t shown_number(const Network::ZenkDevice& device) {
    return static_cast<std::uint64_t>(device.id) + 1;
}

// Whether the address lies in the adapter's subnet; true when the adapter's address or mask
// is no address, since nothing can be told then.
bool in_adapter_subnet(std::uint32_t address, const platform::NetworkAdapter& adapter) {
    const std::optional<std::uint32_t> own = Network::parse_dotted_address(adapter.ip_address);
    const std::optional<std::uint32_t> mask = Network::parse_dotted_address(adapter.ip_mask);
    return !own || !mask || ((address ^ *own) & *mask) == 0;
}

std::string number_list(const std::vector<std::uint64_t>& numbers) {
    std::string list;
    for (const std::uint64_t number : numbers) {
        list += (list.empty() ? "" : ", ") + std::to_string(number);
    }
    return list;
}

}  // namespace

std::unordered_map<const Network::ZenkDevice*, AddressMarks> address_marks(
    const std::deque<Network::ZenkDevice>& devices) {
    std::map<std::uint32_t, std::vector<const Network::ZenkDevice*>> by_address;
    for (const Network::ZenkDevice& device : devices) {
        by_address[device.ip_address].push_back(&device);
    }
    std::unordered_map<const Network::ZenkDevice*, AddressMarks> marked;
    for (const Network::ZenkDevice& device : devices) {
        AddressMarks marks;
        marks.no_address = device.ip_address == 0;
        if (!marks.no_address) {
            for (const Network::ZenkDevice* other : by_address[device.ip_address]) {
                if (other != &device) {
                    marks.same_address.push_back(shown_number(*other));
                }
            }
            marks.outside_subnet = !in_adapter_subnet(device.ip_address, device.adapter);
        }
        if (marks.no_address || marks.outside_subnet || !marks.same_address.empty()) {
            marked.emplace(&device, std::move(marks));
        }
    }
    return marked;
}

std::string address_mark_text(const AddressMarks& marks, const Network::ZenkDevice& device,
                              const Language::Manager& catalogue) {
    std::vector<std::string> lines;
    if (marks.no_address) {
        lines.push_back(catalogue.term_label("main_mark_no_address"));
    }
    if (!marks.same_address.empty()) {
        lines.push_back(filled_in(catalogue.term_label("main_mark_conflict"),
                                  {number_list(marks.same_address)}));
    }
    if (marks.outside_subnet) {
        lines.push_back(filled_in(catalogue.term_label("main_mark_subnet"),
                                  {Network::printable(device.adapter.description),
                                   Network::printable(device.adapter.ip_address) + " / " +
                                       Network::printable(device.adapter.ip_mask)}));
    }
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}
