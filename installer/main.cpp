// VRX410n_Setup: installs the USB network driver of the scanner and checks that it can be reached.

#include <memory>
#include <string>

#include "common_forms/about_form.h"
#include "common_forms/message_boxes.h"
#include "common_logic/language_manager.h"
#include "installer/language_choice.h"
#include "installer/main_unit.h"
#include "installer/setup_program_trust.h"
#include "platform/desktop_internet_settings.h"
#include "platform/desktop_locale.h"
#include "platform/desktop_shell.h"
#include "platform/file_registry.h"
#include "platform/linux_network_adapters.h"
#include "platform/linux_system.h"
#include "window_helpers/error_reporting_application.h"

namespace {

// The arguments after the program name, joined by single spaces.
std::string command_line_text(int argc, char* argv[]) {
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            text += ' ';
        }
        text += argv[i];
    }
    return text;
}

}  // namespace

int main(int argc, char* argv[]) {
    window_helpers::ErrorReportingApplication application(argc, argv);
    QApplication::setApplicationName("VRX-USB Setup");
    QApplication::setApplicationDisplayName("VRX-USB Setup");
    return window_helpers::ErrorReportingApplication::run_reporting_errors([&] {
        // What Qt took for itself (-display, -platform ...) is gone from argv by now.
        const std::string command_line = command_line_text(argc, argv);
        platform::LinuxNetworkAdapters adapters;
        platform::FileRegistry registry = platform::FileRegistry::from_environment();
        const std::unique_ptr<platform::InternetSettings> internet =
            platform::desktop_internet_settings();
        platform::DesktopShell shell;
        platform::LinuxSystem system;
        QtMessageBoxes message_boxes;

        // The catalogue is the current instance, from which the about window takes its texts, so
        // it comes first.
        Language::Manager catalogue;
        load_installer_catalogue(catalogue, registry, command_line,
                                 platform::desktop_message_locale());
        TAboutForm about(shell);
        TMainForm window({.adapters = adapters,
                          .internet_registry = registry,
                          .internet_settings = *internet,
                          .shell = shell,
                          .system = system,
                          .message_boxes = message_boxes,
                          .program_folder = QApplication::applicationDirPath().toStdString(),
                          // As root, run only a setup program that root alone can change.
                          .setup_program_check = system.is_admin() ? Status::setup_program_check(0)
                                                                   : Status::SetupProgramCheck()},
                         catalogue, about);
        window.show();
        return QApplication::exec();
    });
}
