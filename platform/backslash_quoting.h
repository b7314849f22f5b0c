#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The text between two quote characters, with the quote character and the backslash escaped by
// a backslash: the string form of registry-export files ('"') and of GSettings values ('\'').
std::string backslash_quoted(std::string_view text, char quote);

// What a backslash before a character other than the backslash and the quote means.
enum class OtherEscapes {
    kept,     // nothing: backslash and character stay (registry-export files)
    c_style,  // the character alone, \n and \t a line feed and a tab (GVariant text)
};

// The inverse of backslash_quoted: reads the quoted text at the front of `text` and removes it
// from there. Nothing (and `text` unchanged) when `text` does not start with the quote or the
// closing quote is missing.
std::optional<std::string> take_backslash_quoted(std::string_view& text, char quote,
                                                 OtherEscapes other);

}  // namespace platform
