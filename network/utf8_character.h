#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Network {

// The UTF-8 character at the start of a text: its code point and the bytes it takes. A byte that
// starts no character, a character cut short and an overlong form are not whole; `length` then
// counts the bytes to step over.
struct Utf8Character {
    std::uint32_t code = 0;
    std::size_t length = 0;
    bool whole = false;
};

// The character at the start of a text that is not empty.
Utf8Character first_utf8_character(std::string_view text);

}  // namespace Network
