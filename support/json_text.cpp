#include "support/json_text.h"

#include <array>
#include <cstdio>

namespace {

// "\\u" and the code in four hexadecimal digits.
std::string escaped(unsigned code) {
    std::array<char, 7> text{};
    std::snprintf(text.data(), text.size(), "\\u%04x", code);
    return text.data();
}

}  // namespace

std::string json_string(std::string_view utf8) {
    std::string out = "\"";
    out.reserve(utf8.size() + 2);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const auto byte = static_cast<unsigned char>(c);
        // U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F, the second byte being the
        // code; escaped as C0 is, so that no terminal takes them for its 8-bit controls.
        const auto next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0u;
        if (byte == 0xC2 && next >= 0x80 && next < 0xA0) {
            out += escaped(next);
            ++i;
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20) {
                    out += escaped(byte);
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}
