#include "tools/zenk_discover/watch_report.h"

#include <vector>

#include "network/device_plan.h"
#include "network/ipv4_text.h"
#include "network/plain_text.h"
#include "support/json_text.h"

namespace {

using Network::WatchEvent;

std::string serial_text(const std::string& serial) {
    return serial.empty() ? "(no serial number)" : serial;
}

std::string device_words(const Network::DeviceValues& device) {
    return Network::printable(serial_text(Network::plain_device_text(device.serial_no))) + "  " +
           Network::printable(Network::plain_device_text(device.name)) + "  " +
           Network::printable(Network::plain_device_text(device.version)) + "  " +
           Network::dotted_address(device.ip_address);
}

std::string planned_words(const Network::PlannedDevice& planned) {
    return Network::printable(serial_text(planned.serial_no)) + "  " +
           Network::printable(planned.name) + "  " + Network::printable(planned.version) + "  " +
           Network::planned_address_text(planned);
}

// What a change changed: "was at 10.0.0.4; was version V 3.1.0" ...
std::string change_words(const WatchEvent& event) {
    std::vector<std::string> parts;
    if (event.before.ip_address != event.device.ip_address) {
        parts.push_back("was at " + Network::dotted_address(event.before.ip_address));
    }
    if (event.before.name != event.device.name) {
        parts.push_back("was named \"" +
                        Network::printable(Network::plain_device_text(event.before.name)) + "\"");
    }
    if (event.before.version != event.device.version) {
        parts.push_back("was version " +
                        Network::printable(Network::plain_device_text(event.before.version)));
    }
    if (parts.empty()) {
        parts.push_back("other reply");
    }
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : "; ") + part;
    }
    return text;
}

std::string json_device(const Network::DeviceValues& device) {
    return "{\"name\": " + json_string(Network::plain_device_text(device.name)) +
           ", \"serial_no\": " + json_string(Network::plain_device_text(device.serial_no)) +
           ", \"version\": " + json_string(Network::plain_device_text(device.version)) +
           ", \"ip_address\": \"" + Network::dotted_address(device.ip_address) + "\"}";
}

}  // namespace

std::string watch_event_text(const std::string& time, const WatchEvent& event) {
    std::string line = time + " " + Network::watch_event_word(event.kind) + ": " +
                       (!event.seen ? planned_words(*event.planned) : device_words(event.device));
    std::vector<std::string> notes;
    if (event.kind == WatchEvent::Kind::changed) {
        notes.push_back(change_words(event));
    }
    if (event.planned != nullptr) {
        notes.push_back("list line " + std::to_string(event.planned->line));
    }
    std::string bracket;
    for (const std::string& note : notes) {
        bracket += (bracket.empty() ? "" : "; ") + note;
    }
    return line + (bracket.empty() ? "" : "  (" + bracket + ")") + "\n";
}

std::string watch_event_json(const std::string& time, const WatchEvent& event) {
    std::string out = "{\"time\": " + json_string(time) +
                      ", \"event\": " + json_string(Network::watch_event_word(event.kind)) +
                      ", \"device\": " + (!event.seen ? "null" : json_device(event.device));
    if (event.kind == WatchEvent::Kind::changed) {
        out += ", \"before\": " + json_device(event.before);
    }
    out += ", \"planned\": ";
    if (event.planned == nullptr) {
        out += "null";
    } else {
        out += "{\"line\": " + std::to_string(event.planned->line) +
               ", \"name\": " + json_string(event.planned->name) +
               ", \"serial_no\": " + json_string(event.planned->serial_no) +
               ", \"version\": " + json_string(event.planned->version) +
               ", \"ip_address\": " + json_string(Network::planned_address_text(*event.planned)) +
               "}";
    }
    return out + "}\n";
}
