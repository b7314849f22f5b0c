#include "platform/desktop_locale.h"

#include <algorithm>
#include <string_view>

namespace platform {

namespace {

// The first entry that is not empty of a list separated by colons, as LANGUAGE holds the
// languages in order of preference.
std::string_view first_entry(std::string_view list) {
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        if (end > start) {
            return list.substr(start, end - start);
        }
        start = end + 1;
    }
    return {};
}

}  // namespace

std::string desktop_message_locale(const EnvironmentLookup& lookup) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = lookup(name)) {
            if (const std::string_view text = first_entry(value); !text.empty()) {
                return std::string(text);
            }
        }
    }
    return {};
}

}  // namespace platform
