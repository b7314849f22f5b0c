#include "platform/desktop_shell.h"

#include "platform/child_process.h"

namespace platform {

void DesktopShell::open(const std::string& target) {
    // The short-lived shell puts xdg-open in the background and ends; the target reaches xdg-open
    // as a separate argument, never as shell text.
    ChildProcessOptions detached;
    detached.new_session = true;
    run_child_process({"/bin/sh", "-c", "xdg-open \"$1\" >/dev/null 2>&1 &", "sh", target},
                      detached);
}

bool DesktopShell::run_and_wait(const std::string& program,
                                const std::vector<std::string>& arguments,
                                const std::string& working_directory) {
    std::vector<std::string> command{program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ChildProcessOptions options;
    options.working_directory = working_directory;
    return run_child_process(command, options).has_value();
}

}  // namespace platform
