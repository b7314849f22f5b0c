#pragma once

// What the backends of the services that describe the machine (System, NetworkAdapters,
// UsbDevices) answer on the machine that runs the test, as one test body for all of them. A
// backend's fixture type gives `system()`, `adapters()` and `usb_devices()`, `absent_device()`
// (a USB device that is not attached) and `runs_as_administrator()`, the answer of an
// independent check.

#include <gtest/gtest.h>

#include "network/ipv4_text.h"
#include "platform/network_adapters.h"
#include "platform/system.h"
#include "platform/usb_devices.h"

template <class Backend>
class SystemServicesContract : public ::testing::Test {
  protected:
    Backend backend;
};
TYPED_TEST_SUITE_P(SystemServicesContract);

TYPED_TEST_P(SystemServicesContract, TheRunningSystemIsSupportedAndItsAdministratorIsOne) {
    EXPECT_TRUE(this->backend.system().supported_version());
    if (this->backend.runs_as_administrator()) {
        EXPECT_TRUE(this->backend.system().is_admin());
    }
}

TYPED_TEST_P(SystemServicesContract, AdaptersAreListedWithDottedAddressesAndNoLoopback) {
    const auto adapters = this->backend.adapters().adapters();
    ASSERT_TRUE(adapters.has_value());
    for (const platform::NetworkAdapter& adapter : *adapters) {
        SCOPED_TRACE(adapter.description);
        const auto address = Network::parse_dotted_address(adapter.ip_address);
        ASSERT_TRUE(address.has_value()) << adapter.ip_address;
        EXPECT_TRUE(Network::parse_dotted_address(adapter.ip_mask).has_value()) << adapter.ip_mask;
        EXPECT_NE(reinterpret_cast<const unsigned char*>(&*address)[0], 127);
    }
}

TYPED_TEST_P(SystemServicesContract, AnAbsentUsbDeviceHasNoStatusAndCannotBeEjected) {
    platform::UsbDevices& devices = this->backend.usb_devices();
    EXPECT_TRUE(devices.present_devices().has_value());
    const platform::UsbDevice absent = this->backend.absent_device();
    EXPECT_EQ(devices.status(absent), std::nullopt);
    EXPECT_EQ(devices.request_eject(absent), platform::EjectResult::failed);
}

REGISTER_TYPED_TEST_SUITE_P(SystemServicesContract,
                            TheRunningSystemIsSupportedAndItsAdministratorIsOne,
                            AdaptersAreListedWithDottedAddressesAndNoLoopback,
                            AnAbsentUsbDeviceHasNoStatusAndCannotBeEjected);
