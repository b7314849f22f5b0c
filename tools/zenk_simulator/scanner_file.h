#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/zenk_simulator/scanner.h"

// Reads scanners from a JSON file: an array of objects (or an object whose "scanners" is one)
// with the optional members services, name, message_name, serial_no, version_letter,
// version_number, extra_text, source ("127.0.1.5"), copies, delay_ms, fault ("short",
// "long", "wrong_magic"), loss (percent) and answered_requests (an array of request numbers). Texts
// are taken as Latin-1; numbers must lie in the ranges the command line allows. Only a regular file
// of at most 16 MiB is read. On failure returns nothing and sets error.
std::optional<std::vector<Scanner>> read_scanner_file(const std::string& path,
                                                      const Scanner& defaults, std::string& error);

// "short", "long", "wrong_magic" or "none".
std::optional<ReplyFault> fault_from_name(const std::string& name);
