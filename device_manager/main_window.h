#pragma once

#include <QWidget>
#include <memory>

#include "common_logic/language_manager.h"
#include "device_manager/command_line_options.h"
#include "device_manager/device_manager_forms.h"
#include "device_manager/device_manager_services.h"

// The program's main window: the eject dialog with "-eject", whatever else is given, otherwise
// the device table, which starts the first discovery as it is built and runs it beside the
// event loop.
std::unique_ptr<QWidget> create_main_window(const CommandLineOptions& options,
                                            DeviceManagerServices& services,
                                            Language::Manager& catalogue,
                                            DeviceManagerForms& forms);
