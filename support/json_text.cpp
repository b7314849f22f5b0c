#include "support/json_text.h"

#include <array>
#include <cstdio>

std::string json_string(std::string_view utf8) {
    std::string out = "\"";
    out.reserve(utf8.size() + 2);
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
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
                    std::array<char, 7> escaped{};
                    std::snprintf(escaped.data(), escaped.size(), "\\u%04x", byte);
                    out += escaped.data();
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}
