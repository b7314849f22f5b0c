#pragma once

#include <string>
#include <vector>

namespace platform {

// The desktop shell: opens addresses and documents with the user's programs, and runs programs.
class Shell {
  public:
    virtual ~Shell() = default;

    // Opens a URL ("http://10.0.0.5") or a document path with the program the desktop chooses.
    // Returns at once; whether it worked is not reported.
    virtual void open(const std::string& target) = 0;

    // Runs the program with the arguments in the working directory (empty: the caller's) and waits
    // until it has ended. True when it could be started.
    virtual bool run_and_wait(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& working_directory) = 0;
};

}  // namespace platform
