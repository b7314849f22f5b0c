#include "device_manager/command_line_options.h"

CommandLineOptions read_command_line_options(const std::vector<std::string>& arguments) {
    CommandLineOptions options;
    for (const std::string& argument : arguments) {
        options.eject = options.eject || argument == "-eject";
        options.autostart = options.autostart || argument == "-autostart";
        options.all_networks = options.all_networks || argument == "-all";
        options.secure_mode = options.secure_mode || argument == "-secure";
    }
    return options;
}
