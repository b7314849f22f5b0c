#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ChildProcessOptions {
    std::filesystem::path working_directory;  // empty: the caller's
    bool capture_output = false;              // collect standard output
    bool new_session = false;                 // detach from the caller's session
    int descriptor_3 = -1;                    // given to the program as its descriptor 3
};

struct ChildProcessResult {
    int exit_status = -1;  // -1 when the program ended by a signal
    std::string output;
};

// Starts the program (searched in PATH when the name has no slash) with the arguments, without a
// shell, and waits until it has ended. None when it could not be started.
std::optional<ChildProcessResult> run_child_process(const std::vector<std::string>& command,
                                                    const ChildProcessOptions& options = {});

}  // namespace platform
