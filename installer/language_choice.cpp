/*
 * Chooses the installer's language and loads its texts; a language code on the command line goes
 * before the stored setting and the desktop's locale.
 */
#include "installer/language_choice.h"

#include "common_logic/registry_settings.h"

int installer_language_id(platform::Registry& registry, std::string_view command_line,
                          std::string_view desktop_locale) {
    if (command_line.empty()) {
        return read_language_setting(registry, desktop_locale);
    }
    // The command line's code counts only if this key can be opened; otherwise the result is 0.
    if (!registry.open_key(platform::RegistryRoot::local_machine, tools_key, true)) {
        return 0;
    }
    return language_id_of_code(command_line);
}

void load_installer_catalogue(Language::Manager& catalogue, platform::Registry& registry,
                              std::string_view command_line, std::string_view desktop_locale,
                              const std::filesystem::path& language_folder) {
    catalogue.device_name = "VRX";
    // The files are loaded first, so that the selection finds their languages.
    catalogue.load_language_files(language_folder);
    catalogue.select_language(installer_language_id(registry, command_line, desktop_locale));
}
