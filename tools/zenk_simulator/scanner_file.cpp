#include "tools/zenk_simulator/scanner_file.h"

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "network/ipv4_text.h"
#include "network/latin1_text.h"
#include "network/plain_text.h"
#include "platform/input_file.h"
#include "support/command_line_convention.h"

namespace {

using Json = nlohmann::json;

// A text member as Latin-1 bytes; a member of another kind is an empty text.
std::string latin1(const Json& value) {
    return value.is_string() ? Network::latin1_from_utf8(value.get_ref<const std::string&>())
                             : std::string();
}

// A member as the text that is checked as a number: a number as it is written at its shortest,
// a text as it is, true and false by name, anything else empty.
std::string number_text(const Json& member) {
    if (member.is_number_float()) {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", member.get<double>());
        return text;
    }
    if (member.is_number() || member.is_boolean()) {
        return member.dump();
    }
    return member.is_string() ? member.get<std::string>() : std::string();
}

// A number member, when present, into value; false with the reason in error when it is no whole
// number in the range.
bool read_number(const Json& object, const char* name, NumberRange range, long long& value,
                 std::string& error) {
    if (!object.contains(name)) {
        return true;
    }
    const std::optional<long long> number =
        read_number_option(name, number_text(object[name]), range.low, range.high, error);
    value = number.value_or(value);
    return number.has_value();
}

// The file's text, or nothing with the reason in error: the reader takes only a regular file
// within its size bound, so that a device, a FIFO or a folder given by mistake neither blocks
// nor fills the memory.
std::optional<std::string> scanner_file_text(const std::string& path, std::string& error) {
    platform::InputFile file(path);
    std::string text;
    std::array<char, 64 * 1024> chunk;
    for (std::streamsize got = 0; (got = file.sgetn(chunk.data(), chunk.size())) > 0;) {
        text.append(chunk.data(), static_cast<std::size_t>(got));
    }
    if (file.failed()) {
        error = "cannot read " + path + ": " + file.failure_reason();
        return std::nullopt;
    }
    return text;
}

// "answered_requests", when present: an array of request numbers.
bool read_request_numbers(const Json& object, std::vector<long long>& numbers, std::string& error) {
    if (!object.contains("answered_requests")) {
        return true;
    }
    const Json& list = object["answered_requests"];
    if (!list.is_array()) {
        error = "answered_requests is no array of request numbers";
        return false;
    }
    numbers.clear();
    for (const Json& member : list) {
        const std::optional<long long> number =
            read_number_option("answered_requests", number_text(member), request_number_range.low,
                               request_number_range.high, error);
        if (!number) {
            return false;
        }
        numbers.push_back(*number);
    }
    return true;
}

bool read_scanner(const Json& object, Scanner& scanner, std::string& error) {
    Network::DeviceValues& device = scanner.device;
    long long services = device.services;
    long long version_number = device.version_number;
    long long copies = scanner.copies;
    long long delay_ms = scanner.delay.count();
    long long loss = scanner.loss;
    if (!read_number(object, "services", services_range, services, error) ||
        !read_number(object, "version_number", version_number_range, version_number, error) ||
        !read_number(object, "copies", copies_range, copies, error) ||
        !read_number(object, "delay_ms", delay_ms_range, delay_ms, error) ||
        !read_number(object, "loss", loss_range, loss, error) ||
        !read_request_numbers(object, scanner.answered_requests, error)) {
        return false;
    }
    scanner.loss = static_cast<int>(loss);
    device.services = static_cast<std::uint32_t>(services);
    device.version_number = static_cast<std::uint32_t>(version_number);
    scanner.copies = static_cast<int>(copies);
    scanner.delay = std::chrono::milliseconds(delay_ms);
    if (object.contains("name")) {
        device.name = latin1(object["name"]);
    }
    if (object.contains("message_name")) {
        device.message_name = latin1(object["message_name"]);
    }
    if (object.contains("serial_no")) {
        device.serial_no = latin1(object["serial_no"]);
    }
    if (object.contains("version_letter")) {
        const std::string letter = latin1(object["version_letter"]);
        device.version_letter = letter.empty() ? '\0' : letter[0];
    }
    if (object.contains("extra_text")) {
        device.extra_text = latin1(object["extra_text"]);
    }
    if (object.contains("source")) {
        scanner.source = Network::parse_dotted_address(latin1(object["source"]));
        if (!scanner.source) {
            error = "source is no IPv4 address";
            return false;
        }
    }
    if (object.contains("fault")) {
        const std::optional<ReplyFault> fault = fault_from_name(latin1(object["fault"]));
        if (!fault) {
            error = "unknown fault \"" + latin1(object["fault"]) + "\"";
            return false;
        }
        scanner.fault = *fault;
    }
    return true;
}

}  // namespace

std::optional<ReplyFault> fault_from_name(const std::string& name) {
    if (name == "none") {
        return ReplyFault::none;
    }
    if (name == "short") {
        return ReplyFault::too_short;
    }
    if (name == "long") {
        return ReplyFault::too_long;
    }
    if (name == "wrong_magic") {
        return ReplyFault::wrong_magic;
    }
    return std::nullopt;
}

std::optional<std::vector<Scanner>> read_scanner_file(const std::string& path,
                                                      const Scanner& defaults, std::string& error) {
    const std::optional<std::string> text = scanner_file_text(path, error);
    if (!text) {
        return std::nullopt;
    }
    Json document;
    try {
        document = Json::parse(*text);
    } catch (const Json::parse_error& parse_error) {
        // Its words without the library's number of the error; they quote the file's bytes,
        // which must not steer the terminal.
        const std::string words = parse_error.what();
        error = path + ": " + Network::printable(words.substr(words.find("] ") + 2));
        return std::nullopt;
    }
    if (!document.is_array() && !document.is_object()) {
        error = path + ": not an array or an object";
        return std::nullopt;
    }
    static const Json none = Json::array();
    const Json& scanners_member =
        document.is_object() && document.contains("scanners") ? document["scanners"] : none;
    const Json& list = document.is_array()          ? document
                       : scanners_member.is_array() ? scanners_member
                                                    : none;
    std::vector<Scanner> scanners;
    for (const Json& entry : list) {
        Scanner scanner = defaults;
        if (!entry.is_object() || !read_scanner(entry, scanner, error)) {
            error = path + ": scanner " + std::to_string(scanners.size() + 1) + ": " +
                    (error.empty() ? "not an object" : error);
            return std::nullopt;
        }
        scanners.push_back(std::move(scanner));
    }
    return scanners;
}
