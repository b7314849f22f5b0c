#include "common_logic/device_opening.h"

#include "common_logic/language_manager.h"
#include "common_logic/open_failure_notice.h"
#include "common_logic/proxy_bypass.h"
#include "common_logic/registry_settings.h"
#include "common_logic/warning_dialogs.h"
#include "network/zenk_device.h"

namespace {

bool offers(const Network::ZenkDevice& device, DeviceService service) {
    return ((device.services >> static_cast<unsigned>(service)) & 1u) != 0;
}

// A document name that names a file directly inside docs/: no separator, and neither the folder
// itself nor its parent.
bool plain_document_name(std::string_view name) {
    return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == name.npos &&
           name != "." && name != "..";
}

}  // namespace

bool open_device(const Network::ZenkDevice& device, DeviceService service,
                 const DeviceOpeningServices& services) {
    if (!offers(device, service)) {
        return false;
    }
    // File-system redirection of 32-bit programs does not exist here, so there is nothing to
    // switch off around the opening.
    const char* scheme = "http://";
    switch (service) {
        case DeviceService::web_page:
            if (!check_dialup(device, services.registry, services.dialogs) ||
                !check_proxy(device, services.internet_settings, services.bypassed,
                             services.dialogs)) {
                return false;
            }
            break;
        case DeviceService::telnet:
            scheme = "telnet://";
            break;
        case DeviceService::ftp:
            scheme = "ftp://";
            break;
    }
    const std::string address = scheme + ip_address_text(device);
    if (!services.shell.open(address)) {
        services.failure_notice.tell_open_failed(address);
        return false;
    }
    return true;
}

bool check_dialup(const Network::ZenkDevice& device, platform::Registry& registry,
                  WarningDialogs& dialogs) {
    return !autodial_enabled(registry) || dialogs.show_dialup_warning(device);
}

bool disable_autodial(platform::Registry& registry) {
    write_autodial_off(registry);
    return true;
}

void open_details_document(std::string_view internal_name, const Language::Manager& catalogue,
                           platform::Shell& shell) {
    const std::string name = catalogue.term_label(internal_name);
    if (plain_document_name(name)) {
        shell.open("docs/" + name);
    }
}
