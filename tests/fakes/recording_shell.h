#pragma once

#include <string>
#include <vector>

#include "platform/shell.h"

namespace platform {

// A shell that only records what it was asked, for tests.
class RecordingShell final : public Shell {
  public:
    struct Run {
        std::string program;
        std::vector<std::string> arguments;
        std::string working_directory;
    };

    std::vector<std::string> opened;
    std::vector<Run> runs;
    bool run_succeeds = true;
    bool open_succeeds = true;

    bool open(const std::string& target) override {
        opened.push_back(target);
        return open_succeeds;
    }

    bool run_and_wait(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& working_directory) override {
        runs.push_back({program, arguments, working_directory});
        return run_succeeds;
    }
};

}  // namespace platform
