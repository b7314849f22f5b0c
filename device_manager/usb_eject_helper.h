#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The helper's program name, installed beside the device manager.
inline constexpr std::string_view eject_helper_name = "eject-usb-device";

// The work of the privileged eject helper, which pkexec starts as root for a desktop user. It
// trusts nothing it is given: the one argument must be a USB device's name in sysfs, and that
// device below the root must be present and of the family. Returns the helper's exit status.
int run_usb_eject_helper(const std::vector<std::string>& arguments,
                         const std::filesystem::path& root);

// The helper's exit statuses; pkexec keeps 126 and 127 for itself.
inline constexpr int eject_helper_removed = 0;
inline constexpr int eject_helper_not_allowed = 1;  // no such name, or no device of the family
inline constexpr int eject_helper_failed = 2;       // the device refused the removal
