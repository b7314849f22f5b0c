#include "device_manager/command_line_options.h"

#include "network/probe_addresses.h"

CommandLineOptions read_command_line_options(const std::vector<std::string>& arguments) {
    CommandLineOptions options;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        options.eject = options.eject || argument == "-eject";
        options.autostart = options.autostart || argument == "-autostart";
        options.all_networks = options.all_networks || argument == "-all";
        options.secure_mode = options.secure_mode || argument == "-secure";
        if (argument != "-expect" && argument != "-probe") {
            continue;
        }
        if (at + 1 == arguments.size()) {
            options.error =
                argument + ": " + (argument == "-expect" ? "a file" : "a list") + " must follow";
            continue;
        }
        const std::string& value = arguments[++at];
        if (argument == "-expect") {
            options.expect_file = value;
            continue;
        }
        std::string error;
        options.probe_addresses = Network::parse_probe_addresses(value, error);
        if (!options.probe_addresses) {
            options.error = "-probe: " + error;
        }
    }
    return options;
}
