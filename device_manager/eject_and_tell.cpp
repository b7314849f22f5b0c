/*
 * Runs the USB eject and tells the user of a failure, leaving it to the caller to act on whether a
 * device was there.
 */
#include "device_manager/eject_and_tell.h"

#include "common_forms/message_boxes.h"
#include "common_logic/language_manager.h"
#include "device_manager/usb_device_eject.h"
#include "window_helpers/busy_cursor.h"

bool eject_and_tell(platform::UsbDevices& usb_devices, const Language::Manager& catalogue,
                    MessageBoxes& message_boxes) {
    UsbEjectOutcome outcome = UsbEjectOutcome::no_device;
    {
        // The inner scope ends the hourglass before an error box can open.
        window_helpers::BusyCursor hourglass;
        outcome = eject_usb_device(usb_devices);
    }
    if (const std::optional<std::string_view> term = eject_failure_term(outcome)) {
        message_boxes.show_error(catalogue.term_label("main_eject_usb_button"),
                                 catalogue.term_label(*term));
    }
    return outcome != UsbEjectOutcome::no_device;
}
