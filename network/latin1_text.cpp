/*
 * Recodes text between Latin-1 and UTF-8 one character at a time, relying on Latin-1 byte values
 * being equal to the first 256 code points.
 */
#include "network/latin1_text.h"

#include "network/utf8_character.h"

namespace Network {

std::string utf8_from_latin1(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80) {
            text.push_back(byte);
        } else {
            // Codes from 0x80 up take two bytes: 0xE9 becomes 0xC3 0xA9, its top two bits in the
            // first and its low six in the second.
            text.push_back(static_cast<char>(0xC0 | (code >> 6)));
            text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return text;
}

std::string latin1_from_utf8(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Character character = first_utf8_character(text.substr(i));
        bytes.push_back(
            character.whole && character.code <= 0xFF ? static_cast<char>(character.code) : '?');
        i += character.length;
    }
    return bytes;
}

}  // namespace Network
