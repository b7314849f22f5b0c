/*
 * Turns a list of discovered devices into the three texts the tool can print: an aligned table, a
 * JSON array and CSV. The table and the JSON array are built here, while CSV is handed on to the
 * network library. Each function only reads the list and returns a new string, so no state is
 * shared and the calls need no order. Device texts reach JSON through a Latin-1 to UTF-8
 * conversion, the table through a plain-text filter.
 */
#include "tools/zenk_discover/device_listing.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "network/device_csv.h"
#include "network/ipv4_text.h"
#include "network/plain_text.h"
#include "support/json_text.h"

namespace {

// Characters of a Latin-1 decoded text: one per byte.
std::size_t width(const std::string& utf8) {
    // Bytes of the form 10xxxxxx continue a character in UTF-8, so skipping them counts
    // characters: "Zoé" is four bytes but has width 3. Padding by byte count would shift the
    // columns after such a text.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string json_text(const std::string& bytes) {
    return json_string(latin1_to_utf8(bytes));
}

}  // namespace

// Cannot fail, since every byte value is a Latin-1 character; the result is at most twice as long
// as the input.
std::string latin1_to_utf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            // Bytes from 0x80 up become two: the top two bits go into the lead byte, the low six
            // into the continuation. 0xE9 (é) gives 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

std::string device_table(const std::deque<Network::ZenkDevice>& devices) {
    // The headings are an ordinary first row, so they count towards the column widths too.
    std::vector<std::array<std::string, 5>> rows{
        {"Id", "Name", "Serial number", "Version", "IP address"}};
    for (const Network::ZenkDevice& device : devices) {
        rows.push_back({std::to_string(device.id + 1), Network::plain_device_text(device.name),
                        Network::plain_device_text(device.serial_no),
                        Network::plain_device_text(device.version),
                        Network::dotted_address(device.ip_address)});
    }
    std::array<std::size_t, 5> widths{};
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], width(row[column]));
        }
    }
    std::string out;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t column = 0; column < row.size(); ++column) {
            line += row[column];
            if (column + 1 < row.size()) {
                // Pads to the widest cell plus a gap of two: in a column of width 2, the cell "7"
                // gets 3 spaces. The last column gets none, so that lines have no trailing blanks.
                line += std::string(widths[column] - width(row[column]) + 2, ' ');
            }
        }
        out += line + "\n";
    }
    if (devices.empty()) {
        out += "No device answered.\n";
    }
    return out;
}

std::string device_json(const std::deque<Network::ZenkDevice>& devices) {
    std::string out = "[";
    for (const Network::ZenkDevice& device : devices) {
        // Only the opening bracket is in the text before the first device, so a longer text means
        // that a comma is due.
        out += out.size() > 1 ? ",\n  {" : "\n  {";
        out += "\"id\": " + std::to_string(static_cast<unsigned long long>(device.id) + 1);
        out += ", \"services\": " + std::to_string(device.services);
        out += ", \"name\": " + json_text(device.name);
        out += ", \"message_name\": " + json_text(device.message_name);
        out += ", \"serial_no\": " + json_text(device.serial_no);
        out += ", \"version\": " + json_text(device.version);
        // Written as a number, 65 for 'A'; the cast keeps a letter above 127 from coming out
        // negative where char is signed.
        out += ", \"version_letter\": " +
               std::to_string(static_cast<unsigned char>(device.version_letter));
        out += ", \"version_number\": " + std::to_string(device.version_number);
        out += ", \"extra_text\": " + json_text(device.extra_text);
        out += ", \"ip_address\": \"" + Network::dotted_address(device.ip_address) + "\"}";
    }
    return out + (devices.empty() ? "]\n" : "\n]\n");
}

std::string device_csv(const std::deque<Network::ZenkDevice>& devices) {
    std::vector<const Network::ZenkDevice*> listed;
    for (const Network::ZenkDevice& device : devices) {
        // Pointers into the caller's list, used only until this call returns.
        listed.push_back(&device);
    }
    return Network::device_csv(listed);
}
