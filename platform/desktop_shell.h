#pragma once

#include <chrono>

#include "platform/shell.h"

namespace platform {

// Opens through xdg-open and waits for its exit status, at most open_wait: xdg-open ends once
// it has handed the address to a program, but with some desktops it stays until that program
// ends, so one still busy after the wait counts as opened and is left running on its own. Runs
// programs with posix_spawn and waits for them.
class DesktopShell final : public Shell {
  public:
    explicit DesktopShell(std::chrono::milliseconds open_wait = std::chrono::seconds(5));

    bool open(const std::string& target) override;
    bool run_and_wait(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& working_directory) override;

  private:
    std::chrono::milliseconds open_wait_;
};

}  // namespace platform
