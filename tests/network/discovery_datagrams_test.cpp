/*
 * Checks the discovery datagrams byte by byte: the fixed 512-byte request, the reply parser and
 * the builder of replies. Most reply tests start from one hand-made valid reply, often with a few
 * bytes altered, and look at what the parser returns, so an error shared by builder and parser
 * would still show. The last test sends a device through both builder and parser.
 */
#include "network/discovery_datagrams.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "network/socket_headers.h"

namespace {

using Network::parse_discovery_reply;

constexpr std::uint32_t sender = 0x0A14011E;  // some address in network byte order

// A reply laid out by hand, independent of the code under test.
std::vector<std::uint8_t> reply_bytes() {
    // The zeros end each text that is shorter than its slot, since the parser reads up to a NUL.
    std::vector<std::uint8_t> bytes(512, 0);
    const std::uint8_t magic[] = {0x77, 0x32, 0x07, 0x1E};
    std::memcpy(bytes.data(), magic, 4);
    bytes[12] = 0x05;  // web page and ftp
    std::memcpy(&bytes[16], "ZENK-1", 6);
    std::memcpy(&bytes[48], "Zenk in hall 2", 14);
    std::memcpy(&bytes[80], "S0042", 5);
    bytes[112] = 'V';
    const std::uint32_t version = 3012045;  // 3.12.45
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first: 3012045 is 0x2DF5CD, so bytes 116 to 119 become CD F5 2D 00.
        bytes[116 + i] = static_cast<std::uint8_t>(version >> (8 * i));
    }
    std::memcpy(&bytes[120], "line 2", 6);
    return bytes;
}

TEST(DiscoveryRequest, IsMagicThenRequestCodeThenZeros) {
    const Network::DiscoveryDatagram request = Network::build_discovery_request();
    std::vector<std::uint8_t> expected(512, 0);
    const std::uint8_t head[] = {0x77, 0x32, 0x07, 0x1E, 0x64, 0x00, 0x00, 0x00};
    std::memcpy(expected.data(), head, sizeof head);
    EXPECT_EQ(std::vector<std::uint8_t>(request.begin(), request.end()), expected);
}

TEST(DiscoveryReply, YieldsEveryFieldAndTheSenderAddress) {
    const std::vector<std::uint8_t> bytes = reply_bytes();
    const auto device = parse_discovery_reply(bytes, sender);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->services, 5u);
    EXPECT_EQ(device->name, "ZENK-1");
    EXPECT_EQ(device->message_name, "Zenk in hall 2");
    EXPECT_EQ(device->serial_no, "S0042");
    EXPECT_EQ(device->version_letter, 'V');
    EXPECT_EQ(device->version_number, 3012045u);
    EXPECT_EQ(device->version, "V 3.12.45");
    EXPECT_EQ(device->extra_text, "line 2");
    // The address comes from the argument, as the datagram laid out above holds none.
    EXPECT_EQ(device->ip_address, sender);
}

struct RejectCase {
    const char* what;
    std::size_t length;
    // Index of the byte overwritten after resizing, so it has to be less than length.
    std::size_t changed_byte;
    std::uint8_t value;
    friend void PrintTo(const RejectCase& c, std::ostream* out) { *out << c.what; }
};

class DiscoveryReplyRejects : public ::testing::TestWithParam<RejectCase> {};

TEST_P(DiscoveryReplyRejects, ADatagramOfWrongLengthOrMagic) {
    std::vector<std::uint8_t> bytes = reply_bytes();
    bytes.resize(GetParam().length, 0);
    bytes[GetParam().changed_byte] = GetParam().value;
    EXPECT_FALSE(parse_discovery_reply(bytes, sender)) << GetParam().what;
}

// The two length cases write 0x77 over the 0x77 already there, so nothing but the length is wrong
// in them.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiscoveryReplyRejects,
    ::testing::Values(RejectCase{"511 bytes", 511, 0, 0x77}, RejectCase{"513 bytes", 513, 0, 0x77},
                      RejectCase{"magic ending in 1F", 512, 3, 0x1F},
                      RejectCase{"magic with its first byte changed", 512, 0, 0x78},
                      RejectCase{"the request code in place of the magic", 512, 0, 0x64}));

// Kept apart from the table because the parameterized test writes a byte, and an empty datagram
// has none to write.
TEST(DiscoveryReply, RejectsAnEmptyDatagram) {
    EXPECT_FALSE(parse_discovery_reply({}, sender));
}

TEST(DiscoveryReply, ServicesZeroStillYieldsADevice) {
    std::vector<std::uint8_t> bytes = reply_bytes();
    bytes[12] = 0;
    const auto device = parse_discovery_reply(bytes, sender);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->services, 0u);
}

TEST(DiscoveryReply, AFullSlotRunsOnIntoTheNextText) {
    std::vector<std::uint8_t> bytes = reply_bytes();
    std::memset(&bytes[16], 'N', 32);  // name fills its slot, no NUL
    const auto device = parse_discovery_reply(bytes, sender);
    ASSERT_TRUE(device);
    // The name occupies bytes 16 to 47 and no NUL stops it there, so reading goes on through the
    // message name until the NUL after it: 32 + 14 = 46 characters.
    EXPECT_EQ(device->name, std::string(32, 'N') + "Zenk in hall 2");
    EXPECT_EQ(device->message_name, "Zenk in hall 2");
}

TEST(DiscoveryReply, TextsStopAtTheDatagramsEnd) {
    std::vector<std::uint8_t> bytes = reply_bytes();
    std::memset(&bytes[120], 'x', 392);  // extra text up to the last byte, no NUL
    const auto device = parse_discovery_reply(bytes, sender);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->extra_text, std::string(392, 'x'));
}

TEST(DiscoveryReply, AZeroVersionLetterPutsANulFirst) {
    std::vector<std::uint8_t> bytes = reply_bytes();
    bytes[112] = 0;
    const auto device = parse_discovery_reply(bytes, sender);
    ASSERT_TRUE(device);
    // The explicit length of 9 counts the NUL, the space and the seven characters of the number;
    // without it the string would end at once and be empty.
    EXPECT_EQ(device->version, std::string("\0 3.12.45", 9));
}

struct VersionCase {
    char letter;
    std::uint32_t number;
    const char* text;
    friend void PrintTo(const VersionCase& c, std::ostream* out) { *out << c.text; }
};

class VersionText : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionText, IsLetterSpaceAndThreeNumbers) {
    EXPECT_EQ(Network::version_text(GetParam().letter, GetParam().number), GetParam().text);
}

// The number splits into millions, thousands and rest without padding, so 1000001 gives 1.0.1. The
// first part is not limited to three digits: 4294967295 gives 4294.967.295.
INSTANTIATE_TEST_SUITE_P(Cases, VersionText,
                         ::testing::Values(VersionCase{'V', 3012045, "V 3.12.45"},
                                           VersionCase{'V', 0, "V 0.0.0"},
                                           VersionCase{'V', 999999999, "V 999.999.999"},
                                           VersionCase{'B', 1000001, "B 1.0.1"},
                                           VersionCase{'R', 4294967295u, "R 4294.967.295"}));

TEST(DiscoveryReply, BuiltReplyParsesBackToTheSameDevice) {
    Network::DeviceValues device;
    device.services = 7;
    device.name = "N";
    device.message_name = "M";
    device.serial_no = "S";
    device.version_letter = 'V';
    device.version_number = 1002003;
    // Has to agree with the letter and number above, 1002003 giving 1.2.3, because the parser
    // forms this text from those two.
    device.version = "V 1.2.3";
    device.extra_text = std::string("\xE9t\xE9", 3);
    device.ip_address = sender;
    const Network::DiscoveryDatagram reply = Network::build_discovery_reply(device);
    const auto parsed = parse_discovery_reply(reply, sender);
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(Network::same_device(*parsed, device));
    EXPECT_EQ(parsed->version_number, device.version_number);
}

}  // namespace
