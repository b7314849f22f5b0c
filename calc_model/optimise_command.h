#pragma once

#include <optional>
#include <string>
#include <vector>

// The calculator's headless optimiser: --optimise FILE [--json] [--max-scanners N]
// [--write OUT] [--map OUT.png].
struct OptimiseCommand {
    std::string settings_file;
    bool json = false;
    int max_scanners = 5;
    std::string write_file;  // a settings file with the proposal
    std::string map_file;    // a PNG of the green orientation pairs of two scanners
    std::string error;       // what was wrong with the arguments; empty when they are right
};

// The arguments after the program name when they ask for the optimiser (one of them is
// --optimise), else nothing. A value follows its option as the next argument or after "=".
std::optional<OptimiseCommand> parse_optimise_command(const std::vector<std::string>& arguments);

// The optimiser's part of --help.
std::string optimise_usage_text();
