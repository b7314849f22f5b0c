#pragma once

#include <QListWidget>
#include <QPushButton>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device_manager/device_manager_services.h"
#include "platform/fake_usb_devices.h"
#include "platform/fixed_network_adapters.h"
#include "platform/memory_internet_settings.h"
#include "platform/memory_registry.h"
#include "platform/recording_shell.h"
#include "tests/device_manager/registry_reference.h"
#include "tests/network/simulator_process.h"
#include "tests/support/gui_application.h"

// The stand-in services of the device manager's windows. Discovery goes to a zenk_simulator on
// loopback through the one fixed adapter 127.0.0.1, or, without a simulator, to no adapter.
class DeviceManagerWindowTest : public ::testing::Test {
  protected:
    DeviceManagerWindowTest() { test_application(); }

    // A simulator answering as the scanners of the JSON list.
    static SimulatorProcess scanners(const std::string& json) {
        SimulatorProcess simulator = SimulatorProcess::with_scanners(json);
        EXPECT_NE(simulator.port(), 0);
        return simulator;
    }

    // Discovery goes to the simulator from now on.
    void discover_at(const SimulatorProcess& simulator) {
        adapters = platform::FixedNetworkAdapters(
            {{"Loopback test adapter", "127.0.0.1", "255.255.255.0"}});
        services.discovery.port = simulator.port();
    }

    platform::FixedNetworkAdapters adapters{std::vector<platform::NetworkAdapter>{}};
    platform::FakeUsbDevices usb;
    platform::RecordingShell shell;
    platform::MemoryInternetSettings internet;
    platform::MemoryRegistry registry;
    DeviceManagerServices services{adapters,
                                   usb,
                                   shell,
                                   internet,
                                   [this] { return std::make_unique<RegistryReference>(registry); },
                                   {},
                                   std::string(std::getenv("VANDOR_SOURCE_DIR")) + "/lang"};
};

template <class Control>
Control* control(QWidget& window, const char* name) {
    Control* found = window.findChild<Control*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}
