#pragma once

#include <string>
#include <string_view>

namespace platform {

// The text between two quote characters, with the quote character and the backslash escaped by
// a backslash: the string form of registry-export files ('"') and of GSettings values ('\'').
std::string backslash_quoted(std::string_view text, char quote);

}  // namespace platform
