// ZenkDeviceManager: finds the Zenk scanners on the network, lists them and opens their web
// page, telnet or ftp; with -eject, ejects the USB-attached scanner.

#include <memory>
#include <string>
#include <vector>

#include "common_forms/message_boxes.h"
#include "common_logic/language_manager.h"
#include "common_logic/registry_settings.h"
#include "device_manager/command_line_options.h"
#include "device_manager/device_catalogue.h"
#include "device_manager/device_manager_forms.h"
#include "device_manager/main_window.h"
#include "device_manager/save_list_dialog.h"
#include "platform/desktop_locale.h"
#include "window_helpers/error_reporting_application.h"
#ifdef _WIN32
#include "platform/win32/win32_internet_settings.h"
#include "platform/win32/win32_network_adapters.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_usb_devices.h"
#else
#include "device_manager/usb_eject_helper.h"
#include "platform/desktop_internet_settings.h"
#include "platform/desktop_shell.h"
#include "platform/file_registry.h"
#include "platform/linux_network_adapters.h"
#include "platform/sysfs_usb_devices.h"
#endif

int main(int argc, char* argv[]) {
    // Read before the application object takes out the arguments it knows.
    const CommandLineOptions options =
        read_command_line_options(std::vector<std::string>(argv + 1, argv + argc));
    window_helpers::ErrorReportingApplication application(argc, argv);

#ifdef _WIN32
    platform::Win32NetworkAdapters adapters;
    platform::Win32UsbDevices usb_devices;
    platform::Win32Shell shell;
#else
    platform::LinuxNetworkAdapters adapters;
    // The eject helper lies beside the program, where the polkit action names it.
    platform::SysfsUsbDevices usb_devices(
        "/sys/bus/usb/devices", {.helper = QApplication::applicationDirPath().toStdString() + "/" +
                                           std::string(eject_helper_name)});
    platform::DesktopShell shell;
    const std::unique_ptr<platform::InternetSettings> desktop_settings =
        platform::desktop_internet_settings();
#endif
    return window_helpers::ErrorReportingApplication::run_reporting_errors([&] {
#ifdef _WIN32
        platform::Win32Registry registry;
        platform::Win32InternetSettings internet_settings(registry);
#else
        platform::FileRegistry registry = platform::FileRegistry::from_environment();
        platform::InternetSettings& internet_settings = *desktop_settings;
#endif
        DeviceManagerServices services{adapters, usb_devices,
                                       shell,    internet_settings,
                                       registry, {.requests = read_discovery_requests(registry)},
                                       "lang",   platform::desktop_message_locale()};
        // The catalogue is the current instance, from which the shared windows take their texts,
        // so it comes first.
        Language::Manager catalogue;
        load_device_catalogue(catalogue, services);
        QtMessageBoxes message_boxes;
        // A wrong value, such as a malformed -probe list, ends the program before anything is
        // sent.
        if (!options.error.empty()) {
            message_boxes.show_error(catalogue.term_label("main_title"), options.error);
            return 1;
        }
        QtSaveListDialog save_list_dialog;
        DeviceManagerForms forms(services, message_boxes, save_list_dialog);
        const std::unique_ptr<QWidget> main_window =
            create_main_window(options, services, catalogue, forms);
        main_window->show();
        return QApplication::exec();
    });
}
