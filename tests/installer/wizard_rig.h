#pragma once

#include <cstdint>

#include "common_logic/language_manager.h"
#include "installer/installer_steps.h"
#include "installer/wizard.h"
#include "network/zenk_device_manager.h"
#include "tests/fakes/memory_internet_settings.h"
#include "tests/fakes/memory_registry.h"
#include "tests/fakes/recording_shell.h"
#include "tests/installer/connecting_adapters.h"
#include "tests/installer/fake_wizard_window.h"
#include "tests/support/virtual_clock.h"

// The wizard with its seven steps on a fake window, in virtual time: every wait slice advances
// the clock by its 10 ms without sleeping. The catalogue has no language, so every text is its
// internal name. Actions scheduled on the clock run in the window's event processing, as a
// button press would.
struct WizardRig {
    explicit WizardRig(std::uint16_t discovery_port = Network::discovery_port)
        : devices(adapters, {discovery_port}),
          status(
              catalogue, [this] { window.process_events(); }, clock.sleep_function()),
          wizard(window, status,
                 {catalogue,
                  devices,
                  shell,
                  internet,
                  registry,
                  "/opt/setup/driver/VandorVrxUsbSetup/Setup",
                  {}}) {
        Status::create_steps(status);
        window.on_events = [this] { clock.run_due(); };
    }

    VirtualClock clock;
    Language::Manager catalogue;
    ConnectingAdapters adapters;
    platform::MemoryRegistry registry;
    Network::ZenkDeviceManager devices;
    platform::RecordingShell shell;
    platform::MemoryInternetSettings internet;
    FakeWizardWindow window;
    Status::Manager status;
    Status::Wizard wizard;
};
