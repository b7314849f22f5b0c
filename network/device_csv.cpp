#include "network/device_csv.h"

#include <string_view>

#include "network/ipv4_text.h"
#include "network/plain_text.h"
#include "network/zenk_device.h"
#include "support/csv_text.h"

namespace Network {

namespace {

// The offered services by their URL schemes, e.g. "http telnet".
std::string services_text(std::uint32_t services) {
    std::string text;
    for (const char* scheme : {"http", "telnet", "ftp"}) {
        if ((services & 1u) != 0) {
            text += (text.empty() ? "" : " ") + std::string(scheme);
        }
        services >>= 1;
    }
    return text;
}

// The first characters of a text that a spreadsheet could take for a formula, and the guard's own.
constexpr std::string_view guarded_leads = "=+-@'";

}  // namespace

std::string text_cell(std::string text) {
    if (!text.empty() && guarded_leads.find(text.front()) != std::string_view::npos) {
        text.insert(0, 1, '\'');
    }
    return text;
}

std::string unguarded_cell(std::string cell) {
    if (cell.size() >= 2 && cell[0] == '\'' &&
        guarded_leads.find(cell[1]) != std::string_view::npos) {
        cell.erase(0, 1);
    }
    return cell;
}

std::string device_csv(std::span<const ZenkDevice* const> devices) {
    std::string out =
        csv_record({"Id", "Name", "Serial number", "Version", "IP address", "Adapter", "Services"});
    for (const ZenkDevice* device : devices) {
        out += csv_record(
            {std::to_string(static_cast<unsigned long long>(device->id) + 1),
             text_cell(plain_device_text(device->name)),
             text_cell(plain_device_text(device->serial_no)),
             text_cell(plain_device_text(device->version)), dotted_address(device->ip_address),
             text_cell(printable(device->adapter.description)), services_text(device->services)});
    }
    return out;
}

}  // namespace Network
