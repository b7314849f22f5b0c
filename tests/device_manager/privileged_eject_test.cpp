#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "device_manager/usb_eject_helper.h"
#include "platform/sysfs_usb_devices.h"
#include "tests/device_manager/sysfs_tree.h"

// The eject of a desktop user without root rights: the request through a stand-in pkexec, and
// the helper's own checks on a fake sysfs tree.

namespace {

constexpr uid_t desktop_user = 1000;

// A pkexec that notes its arguments, one a line, and ends with the given status.
std::filesystem::path stand_in_pkexec(const TempFolder& folder, int exit_status) {
    const std::filesystem::path script = folder.write(
        "pkexec", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments\"\nexit " +
                      std::to_string(exit_status) + "\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

TEST(PrivilegedEject, ADesktopUserAsksTheHelperThroughPkexecAndLearnsItsAnswer) {
    struct Case {
        int exit_status;
        platform::EjectResult result;
    };
    const Case cases[] = {
        {0, platform::EjectResult::ejected},
        {126, platform::EjectResult::refused},  // the authentication was dismissed
        {127, platform::EjectResult::refused},  // not authorised
        {eject_helper_not_allowed, platform::EjectResult::failed},
        {eject_helper_failed, platform::EjectResult::failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exit_status);
        SysfsTree tree;
        tree.add({"1-1.2", "VRX410n USB Network"});
        TempFolder bin;
        platform::SysfsUsbDevices usb(
            tree.root(), {stand_in_pkexec(bin, c.exit_status), "/opt/helper/eject-usb-device"},
            desktop_user);

        EXPECT_EQ(usb.request_eject({"1-1.2", "VRX410n USB Network"}), c.result);
        EXPECT_EQ(read_file(bin.path() / "arguments"), "/opt/helper/eject-usb-device\n1-1.2\n");
        EXPECT_EQ(tree.removed("1-1.2"), "");  // only the helper writes
    }
}

TEST(PrivilegedEject, WithoutPkexecTheEjectFails) {
    SysfsTree tree;
    tree.add({"1-1", "VRX"});
    platform::SysfsUsbDevices usb(tree.root(), {"/nonexistent/pkexec", "/nonexistent/helper"},
                                  desktop_user);
    EXPECT_EQ(usb.request_eject({"1-1", "VRX"}), platform::EjectResult::failed);
}

TEST(UsbEjectHelper, RemovesOnlyANamedDeviceOfTheFamily) {
    struct Case {
        std::vector<std::string> arguments;
        int exit_status;
        const char* removed;  // the device whose remove attribute got "1", or ""
    };
    const Case cases[] = {
        {{"1-1.2"}, eject_helper_removed, "1-1.2"},
        {{"2-1"}, eject_helper_not_allowed, ""},  // a keyboard
        {{"3-4"}, eject_helper_not_allowed, ""},  // no such device
        {{"4-1"}, eject_helper_failed, ""},       // no remove attribute
        // Anything that is not a device's name, however it would lead to one.
        {{"../devices/1-1.2"}, eject_helper_not_allowed, ""},
        {{"1-1.2/"}, eject_helper_not_allowed, ""},
        {{"1-1.2/../2-1"}, eject_helper_not_allowed, ""},
        {{"1-1.2:1.0"}, eject_helper_not_allowed, ""},
        {{"usb1"}, eject_helper_not_allowed, ""},
        {{"01-1.2"}, eject_helper_not_allowed, ""},
        {{"1-1."}, eject_helper_not_allowed, ""},
        {{"1-1234"}, eject_helper_not_allowed, ""},
        {{""}, eject_helper_not_allowed, ""},
        {{}, eject_helper_not_allowed, ""},
        {{"1-1.2", "2-1"}, eject_helper_not_allowed, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments[0]);
        SysfsTree tree;
        tree.add({"1-1.2", "Vandor VRX410n"});
        tree.add({"2-1", "Keyboard"});
        tree.add({"4-1", "VRX", true, true, false});
        EXPECT_EQ(run_usb_eject_helper(c.arguments, tree.root()), c.exit_status);
        for (const char* name : {"1-1.2", "2-1"}) {
            EXPECT_EQ(tree.removed(name), std::string(name) == c.removed ? "1" : "") << name;
        }
    }
}

}  // namespace
