#pragma once

#include <filesystem>
#include <string_view>

#include "installer/setup_program_trust.h"
#include "installer/status_manager.h"
#include "installer/wizard_window.h"

namespace Language {
class Manager;
}
namespace Network {
class ZenkDeviceManager;
}
namespace platform {
class InternetSettings;
class Registry;
class Shell;
}  // namespace platform

namespace Status {

// What the steps work with besides the window.
struct WizardServices {
    Language::Manager& catalogue;
    Network::ZenkDeviceManager& device_manager;
    platform::Shell& shell;
    platform::InternetSettings& internet_settings;
    platform::Registry& internet_registry;  // the current user's automatic dial-up setting
    std::filesystem::path setup_program;    // the driver package's setup program
    SetupProgramCheck setup_program_check;  // made before it is run as root
};

// The installer window's step operations: which step is current and how the wizard moves
// between steps. Steps call back into it from their own enter, so a step can be shown while
// another step's enter is still running.
class Wizard {
  public:
    Wizard(WizardWindow& window, Manager& status, WizardServices services);

    // Makes step i current: leaves the active step, redraws the list, shows the description and
    // enters the step; a step that fails or is cancelled leads to the cancel operation.
    void show_step(int index);
    void next_step();
    void show_step_by_name(std::string_view name);

    // Asks whether to stop and, on Yes, moves to the finish step with the wizard cancelled. When
    // the finish step is already current it is shown again without a question.
    void cancel();

    // Next pressed: the current step's on_next, then the next step.
    void next();

    WizardWindow& window;
    Manager& status;
    WizardServices services;
    int current_step = 0;
};

}  // namespace Status
