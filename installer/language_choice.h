#pragma once

#include <filesystem>
#include <string_view>

#include "common_logic/language_manager.h"
#include "platform/registry.h"

// The installer's language id: from the code on the command line, else from the machine's
// "language" value, else from the desktop's message locale (language_code_of_locale). 0 when the
// tools key can be neither opened nor created, in which case neither the command line nor the
// registry counts.
int installer_language_id(platform::Registry& registry, std::string_view command_line,
                          std::string_view desktop_locale);

// Loads the language files of the folder into the catalogue and selects the installer's language
// by installer_language_id. The messages name the device "VRX".
void load_installer_catalogue(Language::Manager& catalogue, platform::Registry& registry,
                              std::string_view command_line, std::string_view desktop_locale,
                              const std::filesystem::path& language_folder = "lang");
