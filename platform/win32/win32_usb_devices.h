#pragma once

#include "platform/usb_devices.h"

namespace platform {

// The present devices of the "USB" enumerator through SetupAPI (SetupDiGetClassDevsW, every
// class), described by their device description (SPDRP_DEVICEDESC); the status is the
// configuration manager's problem number (0: working); an eject is CM_Request_Device_EjectW:
// refused when the user lacks the right, failed when it fails otherwise or a program vetoes it.
class Win32UsbDevices final : public UsbDevices {
  public:
    std::optional<std::vector<UsbDevice>> present_devices() const override;
    std::optional<UsbDeviceStatus> status(const UsbDevice& device) const override;
    EjectResult request_eject(const UsbDevice& device) override;
};

}  // namespace platform
