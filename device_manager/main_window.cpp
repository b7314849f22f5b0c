#include "device_manager/main_window.h"

#include "device_manager/eject_form.h"
#include "device_manager/main_unit.h"

std::unique_ptr<QWidget> create_main_window(const CommandLineOptions& options,
                                            DeviceManagerServices& services,
                                            Language::Manager& catalogue,
                                            DeviceManagerForms& forms) {
    if (options.eject) {
        return std::make_unique<TEjectForm>(services, catalogue, forms.message_boxes);
    }
    return std::make_unique<TMainForm>(options, services, catalogue, forms);
}
