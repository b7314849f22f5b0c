// adapter_lister: lists the network adapters with address and net mask.

#include "adapter_lister/main_form.h"
#include "window_helpers/error_reporting_application.h"
#ifdef _WIN32
#include "platform/win32/win32_network_adapters.h"
#else
#include "platform/linux_network_adapters.h"
#endif

int main(int argc, char* argv[]) {
    window_helpers::ErrorReportingApplication application(argc, argv);
#ifdef _WIN32
    platform::Win32NetworkAdapters adapters;
#else
    platform::LinuxNetworkAdapters adapters;
#endif
    // The window keeps a reference to adapters, so adapters is declared first and outlives it; the
    // application precedes both because Qt widgets need an existing application object.
    TMainForm window(adapters);
    window.show();
    return application.exec();
}
