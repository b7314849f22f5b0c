// VRX410n_Setup: installs the USB network driver of the scanner and checks that it can be reached.

#include <exception>
#include <memory>
#include <string>

#include "common_forms/about_form.h"
#include "common_forms/message_boxes.h"
#include "common_logic/language_manager.h"
#include "installer/language_choice.h"
#include "installer/main_unit.h"
#include "installer/setup_program_trust.h"
#include "platform/desktop_locale.h"
#include "window_helpers/design_font.h"
#include "window_helpers/error_reporting_application.h"
#ifdef _WIN32
#include "platform/win32/win32_internet_settings.h"
#include "platform/win32/win32_network_adapters.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_system.h"
#else
#include "platform/desktop_internet_settings.h"
#include "platform/desktop_shell.h"
#include "platform/file_registry.h"
#include "platform/linux_network_adapters.h"
#include "platform/linux_system.h"
#endif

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

// As root, run only a setup program that root alone can change. On Windows the setup program
// lies in the installed programs' folder, which only administrators can change.
Status::SetupProgramCheck setup_program_check([[maybe_unused]] platform::System& system) {
#ifdef _WIN32
    return {};
#else
    return system.is_admin() ? Status::setup_program_check(0) : Status::SetupProgramCheck();
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
    window_helpers::ErrorReportingApplication application(argc, argv);
    QApplication::setApplicationName("VRX-USB Setup");
    QApplication::setApplicationDisplayName("VRX-USB Setup");
    window_helpers::substitute_design_font();
    try {
        // What Qt took for itself (-display, -platform ...) is gone from argv by now.
        const std::string command_line = command_line_text(argc, argv);
#ifdef _WIN32
        platform::Win32NetworkAdapters adapters;
        platform::Win32Registry registry;
        platform::Win32InternetSettings internet(registry);
        platform::Win32Shell shell;
        platform::Win32System system;
#else
        platform::LinuxNetworkAdapters adapters;
        platform::FileRegistry registry = platform::FileRegistry::from_environment();
        const std::unique_ptr<platform::InternetSettings> desktop_settings =
            platform::desktop_internet_settings();
        platform::InternetSettings& internet = *desktop_settings;
        platform::DesktopShell shell;
        platform::LinuxSystem system;
#endif
        QtMessageBoxes message_boxes;

        // The catalogue is the current instance, from which the about window takes its texts, so
        // it comes first.
        Language::Manager catalogue;
        load_installer_catalogue(catalogue, registry, command_line,
                                 platform::desktop_message_locale());
        TAboutForm about(shell);
        TMainForm window({.adapters = adapters,
                          .internet_registry = registry,
                          .internet_settings = internet,
                          .shell = shell,
                          .system = system,
                          .message_boxes = message_boxes,
                          .program_folder = QApplication::applicationDirPath().toStdString(),
                          .setup_program_check = setup_program_check(system)},
                         catalogue, about);
        window.show();
        return QApplication::exec();
    } catch (...) {
        window_helpers::ErrorReportingApplication::report(std::current_exception());
        return 1;
    }
}
