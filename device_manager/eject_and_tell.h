#pragma once

namespace Language {
class Manager;
}
namespace platform {
class UsbDevices;
}
class MessageBoxes;

// Ejects the first USB device of the family under the hourglass. An eject that was refused or
// failed is told in an error box titled like the eject button. True when a device of the family
// was found.
bool eject_and_tell(platform::UsbDevices& usb_devices, const Language::Manager& catalogue,
                    MessageBoxes& message_boxes);
