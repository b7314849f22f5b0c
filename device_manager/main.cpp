// ZenkDeviceManager: finds the Zenk scanners on the network, lists them and opens their web
// page, telnet or ftp; with -eject, ejects the USB-attached scanner.

#include <QFont>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "common/about_form.h"
#include "common/dialup_settings_form.h"
#include "common/proxy_settings_form.h"
#include "device_manager/command_line_options.h"
#include "device_manager/device_table_dont_ask.h"
#include "device_manager/main_window.h"
#include "device_manager/usb_eject_helper.h"
#include "platform/desktop_internet_settings.h"
#include "platform/desktop_locale.h"
#include "platform/desktop_shell.h"
#include "platform/error_reporting_application.h"
#include "platform/file_registry.h"
#include "platform/linux_network_adapters.h"
#include "platform/sysfs_usb_devices.h"

int main(int argc, char* argv[]) {
    // Read before the application object takes out the arguments it knows.
    const CommandLineOptions options =
        read_command_line_options(std::vector<std::string>(argv + 1, argv + argc));
    platform::ErrorReportingApplication application(argc, argv);
    // Tahoma is rarely installed here; the condensed DejaVu Sans comes closest in width.
    QFont::insertSubstitutions("Tahoma", {"DejaVu Sans Condensed", "Liberation Sans Narrow"});

    platform::LinuxNetworkAdapters adapters;
    // The eject helper lies beside the program, where the polkit action names it.
    platform::SysfsUsbDevices usb_devices(
        "/sys/bus/usb/devices", {.helper = QApplication::applicationDirPath().toStdString() + "/" +
                                           std::string(eject_helper_name)});
    platform::DesktopShell shell;
    const std::unique_ptr<platform::InternetSettings> internet_settings =
        platform::desktop_internet_settings();
    DeviceManagerServices services{adapters,
                                   usb_devices,
                                   shell,
                                   *internet_settings,
                                   [] {
                                       return std::make_unique<platform::FileRegistry>(
                                           platform::FileRegistry::from_environment());
                                   },
                                   {},
                                   "lang",
                                   platform::desktop_message_locale()};
    try {
        const std::unique_ptr<QWidget> main_window = create_main_window(options, services);
        DeviceTableDontAsk dont_ask;
        TProxySettingsForm proxy_settings_form(shell, *internet_settings);
        TDialupSettingsForm dialup_settings_form(shell, dont_ask);
        TAboutForm about_form(shell);
        main_window->show();
        return application.exec();
    } catch (...) {
        platform::ErrorReportingApplication::report(std::current_exception());
        return 1;
    }
}
