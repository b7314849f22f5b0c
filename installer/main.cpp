// VRX410n_Setup: installs the USB network driver of the scanner and checks that it can be reached.

#include <QMessageBox>
#include <exception>
#include <memory>
#include <string>

#include "common/about_form.h"
#include "installer/main_unit.h"
#include "platform/desktop_shell.h"
#include "platform/environment_internet_settings.h"
#include "platform/error_reporting_application.h"
#include "platform/file_registry.h"
#include "platform/gsettings_internet_settings.h"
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

std::unique_ptr<platform::InternetSettings> desktop_internet_settings() {
    if (platform::GsettingsInternetSettings::available()) {
        return std::make_unique<platform::GsettingsInternetSettings>();
    }
    return std::make_unique<platform::EnvironmentInternetSettings>();
}

}  // namespace

int main(int argc, char* argv[]) {
    platform::ErrorReportingApplication application(argc, argv);
    QApplication::setApplicationName("VRX-USB Setup");
    QApplication::setApplicationDisplayName("VRX-USB Setup");
    try {
        // What Qt took for itself (-display, -platform ...) is gone from argv by now.
        const std::string command_line = command_line_text(argc, argv);
        platform::LinuxNetworkAdapters adapters;
        platform::FileRegistry registry = platform::FileRegistry::from_environment();
        const std::unique_ptr<platform::InternetSettings> internet = desktop_internet_settings();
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
                          .program_folder = QApplication::applicationDirPath().toStdString()});
        TAboutForm about(shell);
        window.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QApplication::applicationName(),
                              QString::fromUtf8(error.what()));
        return 1;
    }
}
