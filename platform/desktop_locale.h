#pragma once

#include <functional>
#include <string>

namespace platform {

// Reads one environment variable; nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The locale the desktop session chose for messages, by the precedence of the session's
// variables: the first entry of LANGUAGE, then LC_ALL, LC_MESSAGES and LANG; the first one set
// and not empty counts. Empty when none is.
std::string desktop_message_locale(const EnvironmentLookup& lookup = [](const char* name) {
    return std::getenv(name);
});

}  // namespace platform
