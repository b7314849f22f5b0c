#pragma once

#include <string>
#include <vector>

// How --image writes the chart, chosen by the file's extension.
enum class ChartImageFormat { bmp, png, jpg, svg };

// The calculator's command line: no arguments open the window; --report runs it headless.
struct CommandLine {
    enum class Mode { window, report, help, version, usage_error };
    Mode mode = Mode::window;
    std::string settings_file;  // --report FILE
    bool json = false;          // --json
    std::string image_file;     // --image OUT
    ChartImageFormat image_format = ChartImageFormat::bmp;
    std::string pdf_file;  // --pdf OUT
    std::string error;     // what was wrong, for a usage error
};

// The arguments after the program name. An option's value follows it as the next argument or
// after "=" ("--report FILE", "--report=FILE").
CommandLine parse_command_line(const std::vector<std::string>& arguments);

std::string usage_text();
