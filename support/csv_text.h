#pragma once

#include <string>
#include <string_view>
#include <vector>

// One record of comma-separated values as RFC 4180 has it: fields joined by commas, a field
// holding a comma, a double quote, a line break or a space at either end enclosed in double
// quotes with its quotes doubled, and the record ended by CR LF.
std::string csv_record(const std::vector<std::string>& fields);

// One field, quoted where it has to be.
std::string csv_field(std::string_view field);
