#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The device manager's options. A switch counts only when an argument equals it exactly: case
// and length matter, and no value is attached. "-expect" and "-probe" take the argument after
// them as their value. Other arguments are ignored.
struct CommandLineOptions {
    bool eject = false;         // "-eject": the eject dialog instead of the device table
    bool autostart = false;     // "-autostart": open the only device found at start-up
    bool all_networks = false;  // "-all": every discovery broadcasts to 255.255.255.255
    bool secure_mode = false;   // "-secure": the f key opens the ftp service
    // "-expect FILE": the saved device list the table is compared with.
    std::optional<std::string> expect_file;
    // "-probe LIST": the addresses (network byte order) every discovery asks as well.
    std::optional<std::vector<std::uint32_t>> probe_addresses;
    // What is wrong with an option's value ("-probe: ..."); empty when nothing is.
    std::string error;
};

// The options among the arguments (without the program name), in any order.
CommandLineOptions read_command_line_options(const std::vector<std::string>& arguments);
