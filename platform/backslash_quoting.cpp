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

std::optional<std::string> take_backslash_quoted(std::string_view& text, char quote) {
    if (text.empty() || text.front() != quote) {
        return std::nullopt;
    }
    std::string out;
    for (std::size_t i = 1; i < text.size(); ++i) {
        char c = text[i];
        if (c == quote) {
            text.remove_prefix(i + 1);
            return out;
        }
        if (c == '\\' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == '\\' || next == quote) {
                c = next;
                ++i;
            }
        }
        out += c;
    }
    return std::nullopt;
}

}  // namespace platform
