#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/user_account.h"

namespace platform {

struct ChildProcessOptions {
    std::filesystem::path working_directory;  // empty: the caller's
    bool capture_output = false;              // collect standard output
    bool new_session = false;                 // detach from the caller's session
    int descriptor_3 = -1;                    // given to the program as its descriptor 3
    // Run as that user (the caller being root): a child started for this program alone takes the
    // user's ids and groups, and HOME, USER and LOGNAME of the account, and keeps no other
    // descriptor of the caller; its working directory is entered as the user.
    std::optional<UserAccount> account;
};

struct ChildProcessResult {
    int exit_status = -1;  // -1 when the program ended by a signal
    std::string output;
};

// Starts the program (searched in PATH when the name has no slash) with the arguments, without a
// shell, and waits until it has ended. None when it could not be started (or, with an account,
// not as that user).
std::optional<ChildProcessResult> run_child_process(const std::vector<std::string>& command,
                                                    const ChildProcessOptions& options = {});

}  // namespace platform
