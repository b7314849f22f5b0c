// The contracts of the platform interfaces, run against the Linux backends and the fakes.
#include <unistd.h>

#include <cstdlib>

#include "platform/child_process.h"
#include "platform/desktop_shell.h"
#include "platform/file_registry.h"
#include "platform/gsettings_internet_settings.h"
#include "platform/linux_network_adapters.h"
#include "platform/linux_system.h"
#include "platform/sysfs_usb_devices.h"
#include "tests/fakes/memory_registry.h"
#include "tests/platform/contracts/internet_settings_contract.h"
#include "tests/platform/contracts/registry_contract.h"
#include "tests/platform/contracts/shell_contract.h"
#include "tests/platform/contracts/system_services_contract.h"
#include "tests/platform/gnome_proxy_settings.h"
#include "tests/support/temp_folder.h"

namespace {

struct FileRegistryBackend {
    TempFolder folder;
    platform::FileRegistry files{folder.path() / "machine", folder.path() / "user"};
    platform::Registry& registry() { return files; }
};

struct MemoryRegistryBackend {
    platform::MemoryRegistry memory;
    platform::Registry& registry() { return memory; }
};

using RegistryBackends = ::testing::Types<FileRegistryBackend, MemoryRegistryBackend>;
INSTANTIATE_TYPED_TEST_SUITE_P(Linux, RegistryContract, RegistryBackends);

struct GsettingsBackend {
    GnomeProxySettings gnome;
    platform::GsettingsInternetSettings gsettings;

    bool available() { return GnomeProxySettings::available(); }
    void use_server(const std::string& server) {
        const auto colon = server.rfind(':');
        GnomeProxySettings::set_server(server.substr(0, colon),
                                       std::stoi(server.substr(colon + 1)));
    }
    platform::InternetSettings& settings() { return gsettings; }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Linux, InternetSettingsContract, GsettingsBackend);

struct DesktopShellBackend {
    platform::DesktopShell desktop;
    platform::Shell& shell() { return desktop; }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Linux, ShellContract, DesktopShellBackend);

struct LinuxSystemServices {
    TempFolder usb_root;  // no device attached
    platform::LinuxSystem linux_system;
    platform::LinuxNetworkAdapters linux_adapters;
    platform::SysfsUsbDevices sysfs{usb_root.path()};

    platform::System& system() { return linux_system; }
    platform::NetworkAdapters& adapters() { return linux_adapters; }
    platform::UsbDevices& usb_devices() { return sysfs; }
    platform::UsbDevice absent_device() { return {"9-9", "VRX410n absent"}; }
    bool runs_as_administrator() { return ::geteuid() == 0; }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Linux, SystemServicesContract, LinuxSystemServices);

}  // namespace
