#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "common/language_manager.h"
#include "installer/installer_steps.h"
#include "installer/wizard.h"
#include "network/zenk_device_manager.h"
#include "platform/memory_internet_settings.h"
#include "platform/memory_registry.h"
#include "platform/recording_shell.h"
#include "tests/installer/connecting_adapters.h"
#include "tests/installer/fake_wizard_window.h"

// The wizard with its seven steps on a fake window, in virtual time: every wait slice advances
// `now` by its 10 ms without sleeping. The catalogue has no language, so every text is its
// internal name. Actions can be scheduled at virtual times; they run in the window's event
// processing, as a button press would.
struct WizardRig {
    explicit WizardRig(std::uint16_t discovery_port = Network::discovery_port)
        : devices(adapters, {discovery_port}, std::move(owned_registry)),
          status(
              catalogue, [this] { window.process_events(); },
              [this](std::chrono::milliseconds slice) { now += slice; }),
          wizard(window, status,
                 {catalogue,
                  devices,
                  shell,
                  internet,
                  "/opt/setup/driver/VandorVrxUsbSetup/Setup",
                  {}}) {
        Status::create_steps(status);
        window.on_events = [this] { run_due_actions(); };
    }

    // Runs the action in the first event processing at or after the virtual time.
    void at(std::chrono::milliseconds time, std::function<void()> action) {
        scheduled.push_back({time, std::move(action)});
    }

    void run_due_actions() {
        for (Scheduled& item : scheduled) {
            if (item.action && now >= item.time) {
                std::function<void()> action = std::move(item.action);
                item.action = nullptr;
                action();
            }
        }
    }

    struct Scheduled {
        std::chrono::milliseconds time;
        std::function<void()> action;
    };

    Language::Manager catalogue;
    ConnectingAdapters adapters;
    std::unique_ptr<platform::MemoryRegistry> owned_registry =
        std::make_unique<platform::MemoryRegistry>();
    platform::MemoryRegistry& registry = *owned_registry;
    Network::ZenkDeviceManager devices;
    platform::RecordingShell shell;
    platform::MemoryInternetSettings internet;
    FakeWizardWindow window;
    std::chrono::milliseconds now{0};
    std::vector<Scheduled> scheduled;
    Status::Manager status;
    Status::Wizard wizard;
};
