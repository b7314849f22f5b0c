#pragma once

#include <string_view>

#include "platform/registry.h"

// The tools' own key, under both roots, and the current user's Internet settings key.
inline constexpr std::string_view tools_key = "\\Software\\Vandor\\ZenkDeviceManager";
inline constexpr std::string_view internet_settings_key =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

// The language id of a language code such as "de_2": the number after the first three
// characters, where no number and 0 both give 1.
int language_id_of_code(std::string_view code);

// The language code a desktop locale such as "de_DE.UTF-8" stands for: "de_2" (German) for a
// German locale, otherwise "xx_0", which gives the first language.
std::string_view language_code_of_locale(std::string_view locale);

// The language id chosen by the machine's "language" text value, or 0 when the tools key cannot
// be opened. When no text value is stored, the desktop's message locale chooses
// (language_code_of_locale).
int read_language_setting(platform::Registry& registry, std::string_view desktop_locale);

// The current user's "dialup_dont_ask" flag: set when the value is a number other than 0.
bool read_dialup_dont_ask(platform::Registry& registry);

// Stores "dialup_dont_ask" = 1. False when the key could not be opened or written.
bool write_dialup_dont_ask(platform::Registry& registry);

// How many requests each discovery sends, from the current user's "discovery_requests": a number
// from 1 to 5; no such number, or no key, gives the default (3).
int read_discovery_requests(platform::Registry& registry);

// Automatic dial-up is on when "EnableAutodial" is a number other than 0.
bool autodial_enabled(platform::Registry& registry);

// Stores "EnableAutodial" = 0 in the existing Internet settings key.
bool write_autodial_off(platform::Registry& registry);
