#pragma once

#include "common_logic/language_manager.h"
#include "device_manager/device_catalogue.h"
#include "device_manager/device_manager_forms.h"
#include "device_manager/device_manager_services.h"

// What the device manager's main.cpp builds before its main window, in the same order: the
// loaded catalogue, which becomes the current instance, then the shared windows.
struct ProgramParts {
    struct LoadedCatalogue : Language::Manager {
        explicit LoadedCatalogue(const DeviceManagerServices& services) {
            load_device_catalogue(*this, services);
        }
    };

    ProgramParts(DeviceManagerServices& services, MessageBoxes& message_boxes)
        : catalogue(services), forms(services, message_boxes) {}

    LoadedCatalogue catalogue;
    DeviceManagerForms forms;
};
