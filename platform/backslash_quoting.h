#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The text between two quote characters, with the quote character and the backslash escaped by
// a backslash: the string form of registry-export files.
std::string backslash_quoted(std::string_view text, char quote);

// The inverse of backslash_quoted: reads the quoted text at the front of `text` and removes it
// from there. A backslash before any other character means nothing: both stay. Nothing (and
// `text` unchanged) when `text` does not start with the quote or the closing quote is missing.
std::optional<std::string> take_backslash_quoted(std::string_view& text, char quote);

}  // namespace platform
