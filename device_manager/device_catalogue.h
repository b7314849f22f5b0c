#pragma once

#include "common_logic/language_manager.h"
#include "device_manager/device_manager_services.h"

// Loads the language files of the services' folder into the catalogue and selects the language
// that the stored setting, or else the desktop locale, chooses. The messages name the device
// "VRX" until one is opened.
void load_device_catalogue(Language::Manager& catalogue, const DeviceManagerServices& services);
