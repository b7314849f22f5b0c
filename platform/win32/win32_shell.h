#pragma once

#include <string>
#include <vector>

#include "platform/shell.h"

namespace platform {

// The Windows shell: ShellExecuteW opens (verb "open", shown normally; it fails when no program
// is associated with the target or it cannot start); ShellExecuteExW runs a program and
// WaitForSingleObject waits for its end.
class Win32Shell final : public Shell {
  public:
    bool open(const std::string& target) override;
    bool run_and_wait(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& working_directory) override;
};

// The arguments as one command-line text that the program's start-up code splits back into
// the same words (the quoting of CommandLineToArgvW).
std::wstring command_line_arguments(const std::vector<std::string>& arguments);

}  // namespace platform
