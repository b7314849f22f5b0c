#include "device_manager/eject_and_tell.h"

#include <QString>

#include "common/language_manager.h"
#include "common/message_boxes.h"
#include "device_manager/usb_device_eject.h"
#include "platform/busy_cursor.h"

bool eject_and_tell(platform::UsbDevices& usb_devices, const Language::Manager& catalogue) {
    UsbEjectOutcome outcome = UsbEjectOutcome::no_device;
    {
        platform::BusyCursor hourglass;
        outcome = eject_usb_device(usb_devices);
    }
    if (const std::optional<std::string_view> term = eject_failure_term(outcome)) {
        show_error(QString::fromStdString(catalogue.term_label("main_eject_usb_button")),
                   QString::fromStdString(catalogue.term_label(*term)));
    }
    return outcome != UsbEjectOutcome::no_device;
}
