#pragma once

#include <string>
#include <vector>

// The device manager's options. Each counts only when an argument equals it exactly: case and
// length matter, and no value is attached. Other arguments are ignored.
struct CommandLineOptions {
    bool eject = false;         // "-eject": the eject dialog instead of the device table
    bool autostart = false;     // "-autostart": open the only device found at start-up
    bool all_networks = false;  // "-all": every discovery broadcasts to 255.255.255.255
    bool secure_mode = false;   // "-secure": the f key opens the ftp service
};

// The options among the arguments (without the program name), in any order.
CommandLineOptions read_command_line_options(const std::vector<std::string>& arguments);
