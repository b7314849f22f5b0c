/*
 * Checks that Network::same_device tells two records apart by any one of eight fields and passes
 * over version_number. Each parameterized case takes the same baseline record, changes one field
 * through a callback and compares it with a fresh baseline. The last test ties equality to
 * same_device_hash, because records that compare equal must also hash alike.
 */
#include "network/zenk_device.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using Network::DeviceValues;

DeviceValues device() {
    DeviceValues d;
    d.services = 1;
    d.name = "ZENK";
    d.message_name = "Zenk";
    d.serial_no = "S1";
    d.version = "V 1.0.0";
    d.version_letter = 'V';
    d.version_number = 1000000;
    d.extra_text = "x";
    d.ip_address = 0x0100007F;
    return d;
}

struct FieldCase {
    const char* field;
    std::function<void(DeviceValues&)> change;
    // GoogleTest finds this by argument-dependent lookup and prints the field's name for a case
    // instead of its raw bytes.
    friend void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.field; }
};

class SameDevice : public ::testing::TestWithParam<FieldCase> {};

TEST_P(SameDevice, DiffersWhenOneComparedFieldDiffers) {
    DeviceValues other = device();
    GetParam().change(other);
    EXPECT_FALSE(Network::same_device(device(), other)) << GetParam().field;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, SameDevice,
    ::testing::Values(FieldCase{"services", [](DeviceValues& d) { d.services = 3; }},
                      FieldCase{"name", [](DeviceValues& d) { d.name = "ZENK2"; }},
                      FieldCase{"message_name", [](DeviceValues& d) { d.message_name += ' '; }},
                      FieldCase{"serial_no", [](DeviceValues& d) { d.serial_no = "s1"; }},
                      FieldCase{"version", [](DeviceValues& d) { d.version = "V 1.0.1"; }},
                      FieldCase{"version_letter", [](DeviceValues& d) { d.version_letter = 'W'; }},
                      FieldCase{"extra_text", [](DeviceValues& d) { d.extra_text = ""; }},
                      FieldCase{"ip_address", [](DeviceValues& d) { d.ip_address = 0x0200007F; }}));

TEST(SameDeviceIgnores, VersionNumberAndAgreesWithItsHash) {
    DeviceValues other = device();
    // The baseline's 1000000 becomes 7 while version stays "V 1.0.0", so only the ignored field
    // differs.
    other.version_number = 7;
    EXPECT_TRUE(Network::same_device(device(), other));
    EXPECT_EQ(Network::same_device_hash(device()), Network::same_device_hash(other));
}

}  // namespace
