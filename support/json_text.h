#pragma once

#include <string>
#include <string_view>

// A JSON string literal, quotes included, for a UTF-8 text: quote, backslash and the control
// characters C0 (NUL among them) and C1 (U+0080 to U+009F) are escaped, everything else passes
// through.
std::string json_string(std::string_view utf8);
