/*
 * Checks how the scanner is found among the USB devices and what ejecting it reports. Most tests
 * lay out a SysfsTree, point a SysfsUsbDevices at it and call is_usb_device_present() and
 * eject_usb_device(); the tree's remove attributes then show which device was ejected. Two tests
 * look at the sysfs backend directly, and the last uses a fake to produce a device without a
 * status.
 */
#include "device_manager/usb_device_eject.h"

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sysfs_usb_devices.h"
#include "tests/device_manager/sysfs_tree.h"
#include "tests/fakes/fake_usb_devices.h"

namespace {

using Device = SysfsTree::Device;
using enum UsbEjectOutcome;

// With this user id the backend writes the remove attribute itself, so the tests can pass an empty
// helper command.
constexpr uid_t root_user = 0;

// Presence and outcome are separate because they can differ: a device without a remove attribute
// is present but its eject fails, and one with a problem counts as absent yet gives not_working,
// not no_device.
struct MatchCase {
    const char* what;
    std::vector<Device> devices;  // in name order
    bool present;
    const char* ejected;  // the device whose remove attribute got "1", or ""
    UsbEjectOutcome outcome;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MatchCase.
void PrintTo(const MatchCase& c, std::ostream* out) {
    *out << c.what;
}

class UsbDeviceMatching : public ::testing::TestWithParam<MatchCase> {};

TEST_P(UsbDeviceMatching, FindsTheFirstDeviceOfTheFamilyByTheFirstWordOfItsProduct) {
    const MatchCase& c = GetParam();
    SysfsTree tree;
    for (const Device& device : c.devices) {
        tree.add(device);
    }
    platform::SysfsUsbDevices usb(tree.root(), {}, root_user);

    EXPECT_EQ(is_usb_device_present(usb), c.present);
    EXPECT_EQ(eject_usb_device(usb), c.outcome);
    for (const Device& device : c.devices) {
        // Without a remove attribute there is no file to read. All other devices are checked, so
        // an eject of the wrong one is noticed too.
        if (device.removable) {
            EXPECT_EQ(tree.removed(device.name), device.name == c.ejected ? "1" : "")
                << device.name;
        }
    }
}

// The first word must match as a whole and in exact case: VRX410n matches, VRX410nx and vrx410n do
// not. The flags after the product text are authorised, bound and removable, in that order.
INSTANTIATE_TEST_SUITE_P(
    Table, UsbDeviceMatching,
    ::testing::Values(
        MatchCase{
            "first word of the description", {{"1-1", "VRXn USB Network"}}, true, "1-1", ejected},
        MatchCase{
            "leading blanks are skipped", {{"1-1", " \tVandor scanner"}}, true, "1-1", ejected},
        MatchCase{"a family word not first", {{"1-1", "USB VRXn"}}, false, "", no_device},
        MatchCase{"letter case counts", {{"1-1", "vrx410n network"}}, false, "", no_device},
        MatchCase{"a longer first word", {{"1-1", "VRX410nx network"}}, false, "", no_device},
        MatchCase{"no product text", {{"1-1", ""}, {"1-2", "Keyboard"}}, false, "", no_device},
        MatchCase{"only the first of two matches counts",
                  {{"1-1", "Mouse"}, {"1-2", "VRX410n"}, {"1-3", "VRX other"}},
                  true,
                  "1-2",
                  ejected},
        MatchCase{"the first match has a problem, the second is not looked at",
                  {{"1-1", "VRX one", false}, {"1-2", "VRX two"}},
                  false,
                  "",
                  not_working},
        MatchCase{"a device without a driver has a problem",
                  {{"1-1", "Vandor", true, false}},
                  false,
                  "",
                  not_working},
        MatchCase{"no remove attribute: the eject failed",
                  {{"1-1", "VRX", true, true, false}},
                  true,
                  "",
                  failed}),
    [](const ::testing::TestParamInfo<MatchCase>& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            // Test names may hold only letters, digits and underscores. The cast matters because
            // std::isalnum is undefined for negative char values.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(SysfsUsbDevices, ListsDevicesInNameOrderAndLeavesInterfacesOut) {
    SysfsTree tree;
    // Added out of order, so that the sorted result cannot come from the order of creation.
    tree.add({"2-1", "Second"});
    tree.add({"1-1", "First"});
    tree.add({"1-1:1.0", "Interface"});
    tree.add({"usb1", ""});
    platform::SysfsUsbDevices usb(tree.root());

    const auto devices = usb.present_devices();
    ASSERT_TRUE(devices);
    std::vector<std::string> names;
    for (const platform::UsbDevice& device : *devices) {
        // usb1 was given no product attribute, so it is listed without a description rather than
        // left out.
        names.push_back(device.instance_id + "=" + device.description.value_or("(none)"));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"1-1=First", "2-1=Second", "usb1=(none)"}));
}

TEST(SysfsUsbDevices, WithoutTheFolderThereIsNoListAndAGoneDeviceHasNoStatus) {
    SysfsTree tree;
    // A missing folder gives no list at all, which differs from an empty list, yet the eject
    // reports no_device for it.
    platform::SysfsUsbDevices missing(tree.root() / "absent", {}, root_user);
    EXPECT_FALSE(missing.present_devices());
    EXPECT_FALSE(is_usb_device_present(missing));
    EXPECT_EQ(eject_usb_device(missing), no_device);

    platform::SysfsUsbDevices usb(tree.root(), {}, root_user);
    EXPECT_FALSE(usb.status({"9-9", "VRX"}));
    EXPECT_EQ(usb.request_eject({"9-9", "VRX"}), platform::EjectResult::failed);
    // A failed eject must not create a folder for the device that is gone.
    EXPECT_FALSE(std::filesystem::exists(tree.root() / "9-9"));
}

TEST(UsbDeviceEject, AStatusThatCannotBeReadCountsAsAbsentAndIsNotEjected) {
    platform::FakeUsbDevices usb;
    usb.devices->push_back({"1-1", "VRX"});  // no status
    EXPECT_FALSE(is_usb_device_present(usb));
    // The device is listed, so the outcome is not_working rather than no_device.
    EXPECT_EQ(eject_usb_device(usb), not_working);
    EXPECT_TRUE(usb.ejected.empty());
}

}  // namespace
