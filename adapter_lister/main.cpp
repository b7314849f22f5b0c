// adapter_lister: lists the network adapters with address and net mask.

#include "adapter_lister/main_form.h"
#include "platform/linux_network_adapters.h"
#include "window_helpers/error_reporting_application.h"

int main(int argc, char* argv[]) {
    window_helpers::ErrorReportingApplication application(argc, argv);
    platform::LinuxNetworkAdapters adapters;
    TMainForm window(adapters);
    window.show();
    return application.exec();
}
