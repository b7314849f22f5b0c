#pragma once

#include <QListWidget>
#include <QPushButton>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "device_manager/device_manager_services.h"
#include "device_manager/save_list_dialog.h"
#include "tests/device_manager/program_parts.h"
#include "tests/fakes/fake_usb_devices.h"
#include "tests/fakes/fixed_network_adapters.h"
#include "tests/fakes/memory_internet_settings.h"
#include "tests/fakes/memory_registry.h"
#include "tests/fakes/recording_shell.h"
#include "tests/network/simulator_process.h"
#include "tests/support/answering_message_boxes.h"
#include "tests/support/next_answers.h"
#include "tests/support/window_test.h"

// The save dialog answered with the path the test queued ("" or none: cancelled); it notes the
// window and title it was asked over.
class AnsweringSaveListDialog final : public SaveListDialog {
  public:
    void answer_next(std::string path) { paths_.answer_next("save list", std::move(path)); }

    std::string save_list_name(QWidget& window, const std::string& title) override {
        asked_over = &window;
        asked_title = title;
        return paths_.take("save list");
    }

    void answer_compare_next(std::string path) {
        paths_.answer_next("compare list", std::move(path));
    }

    std::string compare_list_name(QWidget& window, const std::string& title,
                                  const std::string& kept) override {
        asked_over = &window;
        asked_title = title;
        asked_kept = kept;
        return paths_.take("compare list");
    }

    const QWidget* asked_over = nullptr;
    std::string asked_title;
    std::string asked_kept;

  private:
    NextAnswers<> paths_;
};

// The stand-in services of the device manager's windows. Discovery goes to a zenk_simulator on
// loopback through the one fixed adapter 127.0.1.1/24, the subnet of the simulated scanners, or,
// without a simulator, to no adapter. The message boxes and the save dialog are answered ahead.
class DeviceManagerWindowTest : public WindowTestBase {
  protected:
    // A simulator answering as the scanners of the JSON list.
    static SimulatorProcess scanners(const std::string& json) {
        SimulatorProcess simulator = SimulatorProcess::with_scanners(json);
        EXPECT_NE(simulator.port(), 0);
        return simulator;
    }

    // Discovery goes to the simulator from now on.
    void discover_at(const SimulatorProcess& simulator) {
        adapters = platform::FixedNetworkAdapters(
            {{"Loopback test adapter", "127.0.1.1", "255.255.255.0"}});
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
                                   registry,
                                   {},
                                   std::string(std::getenv("VANDOR_SOURCE_DIR")) + "/lang"};

    AnsweringMessageBoxes message_boxes;
    AnsweringSaveListDialog save_list_dialog;

    // The catalogue and the shared windows, built from the services as the test has set them;
    // they live until the test ends.
    ProgramParts& program_parts() {
        built_parts_.push_back(
            std::make_unique<ProgramParts>(services, message_boxes, save_list_dialog));
        return *built_parts_.back();
    }

  private:
    std::vector<std::unique_ptr<ProgramParts>> built_parts_;
};
