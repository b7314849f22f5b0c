/*
 * Compares the JSON and table listings of hand-made devices with the exact text expected. Both
 * show the id plus one but differ on awkward bytes: JSON keeps control characters in escaped form,
 * while the table replaces them with "?" and ends a text at its first NUL.
 */
#include "tools/zenk_discover/device_listing.h"

#include <gtest/gtest.h>

#include "network/zenk_device.h"

namespace {

class DeviceListing : public ::testing::Test {
  protected:
    Network::ZenkDevice device(std::uint32_t id, std::string name, std::string version) {
        Network::DeviceValues values;
        values.services = 5;
        values.name = std::move(name);
        values.message_name = "Zenk";
        values.serial_no = "S1";
        values.version = std::move(version);
        // Read from the member, as the parameter has been moved from by now; a version starting
        // with NUL gives letter 0.
        values.version_letter = values.version[0];
        values.version_number = 1002003;
        values.extra_text = "";
        values.ip_address = 0x0A0A0A0A;  // 10.10.10.10
        return Network::ZenkDevice(id, values);
    }
};

TEST_F(DeviceListing, JsonNumbersAsTheTableAndEscapesQuotesC0AndC1ControlCharactersAndNul) {
    std::deque<Network::ZenkDevice> devices;
    // The lengths are given because a plain literal would end at its NUL: "\0 1.2.3" has 7
    // characters.
    devices.push_back(
        device(4, std::string("a\"b\\c\n\x01\xE9\xFF\x9B[2J", 13), std::string("\0 1.2.3", 7)));
    EXPECT_EQ(device_json(devices),
              "[\n  {\"id\": 5, \"services\": 5, \"name\": "
              "\"a\\\"b\\\\c\\n\\u0001\xC3\xA9\xC3\xBF\\u009b[2J\", "
              "\"message_name\": \"Zenk\", \"serial_no\": \"S1\", \"version\": \"\\u0000 1.2.3\", "
              "\"version_letter\": 0, \"version_number\": 1002003, \"extra_text\": \"\", "
              "\"ip_address\": \"10.10.10.10\"}\n]\n");
    EXPECT_EQ(device_json({}), "[]\n");
}

TEST_F(DeviceListing, TableShowsIdPlusOneAndTextsUpToTheirFirstNulWithoutControls) {
    std::deque<Network::ZenkDevice> devices;
    devices.push_back(device(0, "ZENK-\x1B[2J", "V 1.2.3"));
    devices.push_back(device(2, "Z\xE9", std::string("\0 1.2.3", 7)));
    EXPECT_EQ(device_table(devices),
              "Id  Name       Serial number  Version  IP address\n"
              "1   ZENK-?[2J  S1             V 1.2.3  10.10.10.10\n"
              "3   Z\xC3\xA9         S1                      10.10.10.10\n");
    EXPECT_EQ(device_table({}),
              "Id  Name  Serial number  Version  IP address\nNo device answered.\n");
}

}  // namespace
