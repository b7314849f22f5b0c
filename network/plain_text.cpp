#include "network/plain_text.h"

#include "network/latin1_text.h"
#include "network/utf8_character.h"

namespace Network {

namespace {

// C0, DEL or C1, as a code point or as a byte.
bool control(std::uint32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

}  // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Character character = first_utf8_character(text.substr(i));
        if (!character.whole) {
            // Bytes that are no character are kept as they were, but for an 8-bit C1 control.
            for (const char c : text.substr(i, character.length)) {
                out += control(static_cast<unsigned char>(c)) ? '?' : c;
            }
        } else if (control(character.code)) {
            out += '?';
        } else {
            out.append(text.substr(i, character.length));
        }
        i += character.length;
    }
    return out;
}

std::string plain_device_text(std::string_view bytes) {
    std::string text(bytes.substr(0, bytes.find('\0')));
    for (char& c : text) {
        if (control(static_cast<unsigned char>(c))) {
            c = '?';
        }
    }
    return utf8_from_latin1(text);
}

}  // namespace Network
