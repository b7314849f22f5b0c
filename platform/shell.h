#pragma once

#include <string>
#include <vector>

namespace platform {

// The desktop shell: opens addresses and documents with the user's programs, and runs programs.
class Shell {
  public:
    virtual ~Shell() = default;

    // Opens a URL ("http://10.0.0.5") or a document path with the program the desktop chooses.
    // False when the desktop could not hand it to a program (none is set up for it, or the one
    // set up could not start).
    virtual bool open(const std::string& target) = 0;

    // Runs the program with the arguments in the working directory (empty: the caller's) and waits
    // until it has ended. True when it could be started.
    virtual bool run_and_wait(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& working_directory) = 0;
};

}  // namespace platform
