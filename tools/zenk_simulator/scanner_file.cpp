#include "tools/zenk_simulator/scanner_file.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "network/ipv4_text.h"

namespace {

std::string latin1(const QJsonValue& value) {
    return value.toString().toLatin1().toStdString();
}

bool read_scanner(const QJsonObject& object, Scanner& scanner, std::string& error) {
    Network::DeviceValues& device = scanner.device;
    if (object.contains("services")) {
        device.services = static_cast<std::uint32_t>(object["services"].toInteger());
    }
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
    if (object.contains("version_number")) {
        device.version_number = static_cast<std::uint32_t>(object["version_number"].toInteger());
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
    if (object.contains("copies")) {
        scanner.copies = object["copies"].toInt();
    }
    if (object.contains("delay_ms")) {
        scanner.delay = std::chrono::milliseconds(object["delay_ms"].toInt());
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
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    QJsonParseError parse_error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse_error);
    if (document.isNull()) {
        error = path + ": " + parse_error.errorString().toStdString();
        return std::nullopt;
    }
    const QJsonArray list =
        document.isArray() ? document.array() : document.object()["scanners"].toArray();
    std::vector<Scanner> scanners;
    for (const QJsonValue& entry : list) {
        Scanner scanner = defaults;
        if (!entry.isObject() || !read_scanner(entry.toObject(), scanner, error)) {
            error = path + ": scanner " + std::to_string(scanners.size() + 1) + ": " +
                    (error.empty() ? "not an object" : error);
            return std::nullopt;
        }
        scanners.push_back(std::move(scanner));
    }
    return scanners;
}
