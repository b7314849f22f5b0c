#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/shell.h"

namespace platform {

// Opening on behalf of the user a process was elevated for: the address or document is opened
// as that user, never as root; when that cannot be done (the user is unknown, or the ids cannot
// be taken), `show_instead` gets the address or the document's full path to show to the user.
struct OpenAsCaller {
    std::optional<unsigned> uid;
    std::function<void(const std::string& target)> show_instead;
};

// Opens through xdg-open and waits for its exit status, at most open_wait: xdg-open ends once
// it has handed the address to a program, but with some desktops it stays until that program
// ends, so one still busy after the wait counts as opened and is left running on its own. Runs
// programs with posix_spawn and waits for them. With a caller to open as, xdg-open runs as that
// user, started by a child that takes the user's ids, groups and home for the open alone.
class DesktopShell final : public Shell {
  public:
    explicit DesktopShell(std::chrono::milliseconds open_wait = std::chrono::seconds(5));
    explicit DesktopShell(OpenAsCaller caller,
                          std::chrono::milliseconds open_wait = std::chrono::seconds(5));

    bool open(const std::string& target) override;
    bool run_and_wait(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& working_directory) override;

  private:
    // Hands the target to the caller's show_instead; false, as nothing was opened.
    bool show_instead(const std::string& target) const;

    std::chrono::milliseconds open_wait_;
    std::optional<OpenAsCaller> caller_;
};

}  // namespace platform
