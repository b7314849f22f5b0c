#pragma once

#include <optional>
#include <string>

namespace platform {

// Who the process runs as: its real and effective user ids and the PKEXEC_UID that pkexec
// leaves for the program it starts (none when unset).
struct ProcessUsers {
    unsigned real_uid = 0;
    unsigned effective_uid = 0;
    std::optional<std::string> pkexec_uid;
};

ProcessUsers current_process_users();

// Whether the process runs with rights it was given on behalf of another user, and that user.
struct Elevation {
    bool for_another_user = false;
    std::optional<unsigned> caller_uid;  // none when it cannot be told

    bool operator==(const Elevation&) const = default;
};

// Elevated for another user: started through pkexec (PKEXEC_UID set, unless it names the user
// the process runs as), or running as root with a real uid of another user (a set-uid start).
// A PKEXEC_UID that is no user id still counts as elevated, with no caller to act for.
Elevation elevation_of(const ProcessUsers& users);

// How many of the program's arguments the window toolkit may read: all of them, or, elevated for
// another user, only the program name, so that no option of the caller (a plugin folder, a
// platform, a style) makes the elevated process load code.
int toolkit_argument_count(int argc, const Elevation& elevation);

// Sets the umask to 022, so that what the process creates is writable by its owner alone,
// whatever umask the caller left.
void keep_new_files_unwritable_by_others();

}  // namespace platform
