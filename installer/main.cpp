// VRX410n_Setup: installs the USB network driver of the scanner and checks that it can be reached.

#include <QFont>
#include <exception>
#include <memory>
#include <string>

#include "common/about_form.h"
#include "installer/main_unit.h"
#include "installer/setup_program_trust.h"
#include "platform/desktop_internet_settings.h"
#include "platform/desktop_shell.h"
#include "platform/error_reporting_application.h"
#include "platform/file_registry.h"
#include "platform/linux_network_adapters.h"
#include "platform/linux_system.h"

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
    platform::ErrorReportingApplication application(argc, argv);
    QApplication::setApplicationName("VRX-USB Setup");
    QApplication::setApplicationDisplayName("VRX-USB Setup");
    // Tahoma is rarely installed here; the condensed DejaVu Sans comes closest in width.
    QFont::insertSubstitutions("Tahoma", {"DejaVu Sans Condensed", "Liberation Sans Narrow"});
    try {
        // What Qt took for itself (-display, -platform ...) is gone from argv by now.
        const std::string command_line = command_line_text(argc, argv);
        platform::LinuxNetworkAdapters adapters;
        platform::FileRegistry registry = platform::FileRegistry::from_environment();
        const std::unique_ptr<platform::InternetSettings> internet =
            platform::desktop_internet_settings();
        platform::DesktopShell shell;
        platform::LinuxSystem system;

        TMainForm window({.adapters = adapters,
                          .registry = registry,
                          .internet_registry = std::make_unique<platform::FileRegistry>(
                              platform::FileRegistry::from_environment()),
                          .internet_settings = *internet,
                          .shell = shell,
                          .system = system,
                          .command_line = command_line,
                          .program_folder = QApplication::applicationDirPath().toStdString(),
                          // As root, run only a setup program that root alone can change.
                          .setup_program_check = system.is_admin() ? Status::setup_program_check(0)
                                                                   : Status::SetupProgramCheck()});
        TAboutForm about(shell);
        window.show();
        return QApplication::exec();
    } catch (...) {
        platform::ErrorReportingApplication::report(std::current_exception());
        return 1;
    }
}
