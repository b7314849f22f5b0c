/*
 * Prepares the message catalogue in a fixed order: the language files are loaded before a language
 * is selected.
 */
#include "device_manager/device_catalogue.h"

#include "common_logic/registry_settings.h"

void load_device_catalogue(Language::Manager& catalogue, const DeviceManagerServices& services) {
    catalogue.device_name = "VRX";
    catalogue.load_language_files(services.language_folder);
    catalogue.select_language(read_language_setting(services.registry, services.desktop_locale));
}
