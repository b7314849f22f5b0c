// VRX410n_Setup: installs the USB network driver of the scanner and checks that it can be reached.

#include <memory>
#include <string>

#include "common_forms/about_form.h"
#include "common_forms/message_boxes.h"
#include "common_logic/language_manager.h"
#include "common_logic/registry_settings.h"
#include "installer/language_choice.h"
#include "installer/main_unit.h"
#include "installer/setup_program_trust.h"
#include "platform/desktop_locale.h"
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
#include "platform/elevation.h"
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
#ifdef _WIN32
    // Windows asks for administrator rights as the program starts (its manifest); Qt takes its
    // options as always.
    int toolkit_argc = argc;
#else
    // Elevated for another user, the caller's options never reach Qt, which would load plugins
    // from the folders they name; what root creates is not writable by others, whatever the
    // caller's umask.
    const platform::Elevation elevation = platform::elevation_of(platform::current_process_users());
    if (elevation.for_another_user) {
        platform::keep_new_files_unwritable_by_others();
    }
    int toolkit_argc = platform::toolkit_argument_count(argc, elevation);
#endif
    window_helpers::ErrorReportingApplication application(toolkit_argc, argv);
    QApplication::setApplicationName("VRX-USB Setup");
    QApplication::setApplicationDisplayName("VRX-USB Setup");
    return window_helpers::ErrorReportingApplication::run_reporting_errors([&] {
        QtMessageBoxes message_boxes;
#ifdef _WIN32
        // What Qt took for itself (-platform ...) is gone from argv by now.
        const std::string command_line = command_line_text(toolkit_argc, argv);
        platform::Win32NetworkAdapters adapters;
        platform::Win32Registry registry;
        platform::Win32InternetSettings internet(registry);
        platform::Win32System system;
        platform::Win32Shell shell;
#else
        // What Qt took for itself (-display, -platform ...) is gone from argv by now; elevated,
        // Qt took nothing.
        const std::string command_line =
            command_line_text(elevation.for_another_user ? argc : toolkit_argc, argv);
        platform::LinuxNetworkAdapters adapters;
        platform::FileRegistry registry = platform::FileRegistry::from_environment();
        const std::unique_ptr<platform::InternetSettings> desktop_settings =
            platform::desktop_internet_settings();
        platform::InternetSettings& internet = *desktop_settings;
        platform::LinuxSystem system;
        // Elevated, pages and documents open as the caller, never in a browser running as root;
        // where that cannot be done, the address or path is shown instead.
        platform::DesktopShell shell =
            elevation.for_another_user
                ? platform::DesktopShell(platform::OpenAsCaller{
                      elevation.caller_uid,
                      [&message_boxes](const std::string& target) {
                          message_boxes.show_warning("VRX-USB Setup", target);
                      }})
                : platform::DesktopShell();
#endif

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
                          .setup_program_check = setup_program_check(system),
                          .discovery = {.requests = read_discovery_requests(registry)}},
                         catalogue, about);
        window.show();
        return QApplication::exec();
    });
}
