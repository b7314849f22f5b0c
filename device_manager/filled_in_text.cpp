/*
 * Fills numbered placeholders from a list of values.
 */
#include "device_manager/filled_in_text.h"

std::string filled_in(const std::string& text, const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // "%1" gives index 0; "%0" wraps to a huge index and, like a final "%", stays as written.
        const std::size_t index =
            at + 1 < text.size() ? static_cast<std::size_t>(text[at + 1] - '1') : values.size();
        if (text[at] == '%' && index < values.size()) {
            out += values[index];
            ++at;
        } else {
            out += text[at];
        }
    }
    return out;
}
