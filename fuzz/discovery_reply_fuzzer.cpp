// Fuzzes the discovery's receiving side: a run of datagrams is parsed as replies, the accepted
// ones become device records with duplicates dropped, and the list is written as the
// command-line tool's table and JSON.
//
// Input: datagrams one after another, each a byte giving the sender 127.0.0.x, two bytes of
// length (little-endian) and that many bytes (fewer at the end of the input).

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>

#include "fuzz/fuzz_property.h"
#include "network/discovery_datagrams.h"
#include "network/ipv4_text.h"
#include "network/zenk_device.h"
#include "tools/zenk_discover/device_listing.h"

namespace {

// The devices' texts as the JSON holds them: decoded as Latin-1.
bool json_matches(const std::deque<Network::ZenkDevice>& devices, const std::string& json) {
    // The element count is checked here, so each index used in the loop below exists in the array.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() ||
        document.array().size() != static_cast<qsizetype>(devices.size())) {
        return false;
    }
    // The length is passed along so that a NUL inside a text is compared too.
    const auto text = [](const std::string& bytes) {
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    };
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const Network::ZenkDevice& device = devices[i];
        const QJsonObject object = document.array()[static_cast<qsizetype>(i)].toObject();
        // A missing key or a value of another type reads as an empty text or 0, so it fails the
        // comparison unless the device's own value is empty or zero.
        if (object["name"].toString() != text(device.name) ||
            object["message_name"].toString() != text(device.message_name) ||
            object["serial_no"].toString() != text(device.serial_no) ||
            object["version"].toString() != text(device.version) ||
            object["extra_text"].toString() != text(device.extra_text) ||
            object["services"].toInteger() != device.services ||
            object["ip_address"].toString().toStdString() !=
                Network::dotted_address(device.ip_address)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Cuts the input into datagrams, takes each through parsing and duplicate removal, and checks both
// listings after the loop. A datagram that is no reply is passed over. next_id also advances for
// duplicates, so the ids in the list can have gaps.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> input(data, size);
    std::deque<Network::ZenkDevice> devices;
    std::uint32_t next_id = 0;
    // A header takes three bytes; one or two left over at the end are ignored.
    while (input.size() >= 3) {
        const std::uint32_t sender = (127u << 24 | input[0]);
        // Length bytes 0x00 0x02 ask for 512; with only 100 bytes left after the header the
        // datagram gets 100. The cap keeps both subspan calls within the input, where a larger
        // count would be undefined behaviour.
        const std::size_t length = std::min<std::size_t>(
            static_cast<std::size_t>(input[1] | input[2] << 8), input.size() - 3);
        const std::span<const std::uint8_t> datagram = input.subspan(3, length);
        input = input.subspan(3 + length);

        std::optional<Network::DeviceValues> values =
            Network::parse_discovery_reply(datagram, sender);
        // Checked both ways: a refused reply breaks it as much as an accepted stray datagram. The
        // size test comes first, so the magic bytes are read only from a datagram of full size.
        require_property(
            values.has_value() ==
                (datagram.size() == Network::discovery_datagram_size && datagram[0] == 0x77 &&
                 datagram[1] == 0x32 && datagram[2] == 0x07 && datagram[3] == 0x1E),
            "exactly the 512-byte datagrams with the magic are replies");
        if (!values) {
            continue;
        }
        // The limits come to 496 bytes for the name and 392 for the extra text.
        require_property(values->name.size() <= 512 - 16 && values->extra_text.size() <= 512 - 120,
                         "no text runs past the datagram");
        Network::ZenkDevice device(next_id++, std::move(*values));
        const auto same = std::find_if(devices.begin(), devices.end(), [&](const auto& known) {
            return Network::same_device(known, device);
        });
        if (same != devices.end()) {
            // Equality and hash must agree, or a hashed container could keep two entries for one
            // device.
            require_property(Network::same_device_hash(*same) == Network::same_device_hash(device),
                             "the same device has the same hash");
            continue;
        }
        devices.push_back(std::move(device));
    }

    const std::string table = device_table(devices);
    // Three devices make four line ends; an empty list makes two, not one.
    require_property(static_cast<std::size_t>(std::count(table.begin(), table.end(), '\n')) ==
                         devices.size() + 1 + (devices.empty() ? 1 : 0),
                     "the table has a heading and one line per device");
    require_property(std::none_of(table.begin(), table.end(),
                                  [](char c) {
                                      // Where char is signed, 0xE4 would be negative and count as
                                      // below 0x20 without the cast.
                                      const auto byte = static_cast<unsigned char>(c);
                                      return (byte < 0x20 && c != '\n') || byte == 0x7F;
                                  }),
                     "the table holds no control characters");
    require_property(json_matches(devices, device_json(devices)),
                     "the JSON is valid and holds the devices' texts");
    return 0;
}
