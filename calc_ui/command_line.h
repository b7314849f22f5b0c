#pragma once

#include <string>
#include <vector>

// The calculator's command line: no arguments open the window; --report runs it headless.
struct CommandLine {
    enum class Mode { window, report, help, version, usage_error };
    Mode mode = Mode::window;
    std::string settings_file;  // --report FILE
    bool json = false;          // --json
    std::string image_file;     // --image OUT
    std::string error;          // what was wrong, for a usage error
};

// The arguments after the program name.
CommandLine parse_command_line(const std::vector<std::string>& arguments);

std::string usage_text();
