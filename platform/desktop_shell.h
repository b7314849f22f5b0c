#pragma once

#include "platform/shell.h"

namespace platform {

// Opens through xdg-open, started detached so that it never blocks the caller; runs programs
// with posix_spawn and waits for them.
class DesktopShell final : public Shell {
  public:
    void open(const std::string& target) override;
    bool run_and_wait(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& working_directory) override;
};

}  // namespace platform
