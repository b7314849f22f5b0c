#include "platform/backslash_quoting.h"

namespace platform {

std::string backslash_quoted(std::string_view text, char quote) {
    std::string out(1, quote);
    for (const char c : text) {
        if (c == '\\' || c == quote) {
            out += '\\';
        }
        out += c;
    }
    out += quote;
    return out;
}

}  // namespace platform
