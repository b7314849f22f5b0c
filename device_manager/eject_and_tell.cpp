#include "device_manager/eject_and_tell.h"

#include <QString>

#include "common_forms/message_boxes.h"
#include "common_logic/language_manager.h"
#include "device_manager/usb_device_eject.h"
#include "window_helpers/busy_cursor.h"
#include "window_helpers/utf8_text.h"

bool eject_and_tell(platform::UsbDevices& usb_devices, const Language::Manager& catalogue) {
    UsbEjectOutcome outcome = UsbEjectOutcome::no_device;
    {
        window_helpers::BusyCursor hourglass;
        outcome = eject_usb_device(usb_devices);
    }
    if (const std::optional<std::string_view> term = eject_failure_term(outcome)) {
        show_error(utf8_text(catalogue.term_label("main_eject_usb_button")),
                   utf8_text(catalogue.term_label(*term)));
    }
    return outcome != UsbEjectOutcome::no_device;
}
