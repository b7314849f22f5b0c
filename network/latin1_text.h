#pragma once

#include <string>
#include <string_view>

namespace Network {

// The UTF-8 text of bytes read as Latin-1, one character per byte, as the devices' texts are.
std::string utf8_from_latin1(std::string_view bytes);

// The Latin-1 bytes of a UTF-8 text, one byte per character: a character beyond U+00FF, and a
// byte that is no part of a UTF-8 character, becomes "?".
std::string latin1_from_utf8(std::string_view text);

}  // namespace Network
