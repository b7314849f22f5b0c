/*
 * Turns the program's arguments into a run mode and its options, in one pass from left to right.
 * The first help, version or faulty argument met decides the result at once. That --json and
 * --image need --report is checked after the pass, so these options may come in any order.
 */
#include "calc_ui/command_line.h"

CommandLine parse_command_line(const std::vector<std::string>& arguments) {
    CommandLine line;
    const auto usage_error = [&line](std::string error) {
        line.mode = CommandLine::Mode::usage_error;
        line.error = std::move(error);
        return line;
    };
    bool json = false;
    bool image = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            line.mode = CommandLine::Mode::help;
            return line;
        }
        if (argument == "--version") {
            line.mode = CommandLine::Mode::version;
            return line;
        }
        if (argument == "--json") {
            json = true;
        } else if (argument == "--report" || argument == "--image") {
            if (i + 1 == arguments.size()) {
                return usage_error(argument + " needs a file name");
            }
            std::string& target = argument == "--report" ? line.settings_file : line.image_file;
            // A name already stored marks a repeated option, which works because an empty name is
            // refused below.
            if (!target.empty()) {
                return usage_error(argument + " is given twice");
            }
            // The next argument is taken as the name whatever it looks like, so "--report --json"
            // names a settings file "--json". The reference to the option stays valid after the
            // index has moved on.
            target = arguments[++i];
            if (target.empty()) {
                return usage_error(argument + " needs a file name");
            }
            image = image || argument == "--image";
        } else {
            return usage_error("unknown argument '" + argument + "'");
        }
    }
    if (line.settings_file.empty()) {
        // "--json" alone is refused here, while no arguments at all leave the window mode that the
        // structure starts with.
        if (json || image) {
            return usage_error("--json and --image need --report");
        }
        return line;
    }
    line.mode = CommandLine::Mode::report;
    line.json = json;
    return line;
}

std::string usage_text() {
    return "Usage: pyl_calculation_tool [--report FILE [--json] [--image OUT]]\n"
           "\n"
           "Without arguments the reading-field calculator window opens.\n"
           "\n"
           "  --report FILE  calculate without a window: start with the default settings, load\n"
           "                 the settings file FILE as Load Settings does and print the status\n"
           "                 messages, then the scanner report\n"
           "  --json         print the final state as one JSON object instead\n"
           "  --image OUT    also save the chart as Save Image does (BMP; PNG when OUT ends\n"
           "                 in .png)\n"
           "  --help         show this help\n"
           "  --version      show the version\n"
           "\n"
           "Exit status: 0 the file was loaded, 2 the file was refused, 1 wrong arguments,\n"
           "3 the report or the image could not be written.\n";
}
