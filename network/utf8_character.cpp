#include "network/utf8_character.h"

namespace Network {

Utf8Character first_utf8_character(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80             ? 1
                               : (lead & 0xE0) == 0xC0 ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                               : (lead & 0xF8) == 0xF0 ? 4
                                                       : 0;
    std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    std::size_t taken = 1;
    while (length > 1 && taken < length && taken < text.size() &&
           (static_cast<unsigned char>(text[taken]) & 0xC0) == 0x80) {
        code = code << 6 | (static_cast<unsigned char>(text[taken]) & 0x3F);
        ++taken;
    }
    // An overlong form (C0 80, say) is no character either.
    const bool whole = length != 0 && taken == length && (length == 1 || code >= 0x80) &&
                       (length < 3 || code >= (length == 3 ? 0x800u : 0x10000u));
    return {code, taken, whole};
}

}  // namespace Network
