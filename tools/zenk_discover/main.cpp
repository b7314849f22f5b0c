// zenk_discover: the discovery from the command line.

#include <iostream>

#include "network/zenk_device_manager.h"
#ifdef _WIN32
#include "platform/win32/win32_network_adapters.h"
#else
#include "platform/linux_network_adapters.h"
#endif
#include "support/command_line_convention.h"
#include "tools/tool_command_line.h"
#include "tools/zenk_discover/device_listing.h"
#include "tools/zenk_discover/discovery_diagnostics.h"

namespace {

constexpr const char* program = "zenk_discover";

constexpr const char* exit_statuses =
    "Failures (an adapter list that cannot be read, a request that cannot be sent) are told on\n"
    "standard error.\n"
    "\n"
    "Exit status: 0 at least one adapter was probed (whether or not a device answered),\n"
    "1 wrong arguments, 2 no adapter could be probed.\n";

}  // namespace

int main(int argc, char* argv[]) {
    ToolCommandLine parser(
        program,
        "Finds the Zenk scanners reachable through this computer's network adapters and lists "
        "them.\nEach adapter is probed at its /24 broadcast address and, on a network of another "
        "size,\nat its own subnet broadcast too; or at 255.255.255.255 with --all.",
        {
            {"all", "Broadcast to 255.255.255.255 instead of each adapter's network.", ""},
            {"filter",
             "Probe only adapters whose description contains this text (case-sensitive; "
             "may be given more than once).",
             "text"},
            {"stop-at-first", "Stop at the first device found, or after the first adapter probed.",
             ""},
            {"port", "Destination port of the requests (default 7000).", "n"},
            {"requests",
             "Requests sent to each destination, 150 ms apart (1 to 5, default 3): a scanner "
             "whose reply is lost answers the next one.",
             "n"},
            {"json", "Print the devices as a JSON array; \"id\" is the number the table shows.",
             ""},
            {"csv",
             "Print the devices as comma-separated values (UTF-8, a header row, the adapter and "
             "the services after the table's columns).",
             ""},
            {"verbose",
             "Tell on standard error each adapter probed (description, broadcast address) and "
             "how many replies came, were malformed or were duplicates.",
             ""},
        });
    if (const std::optional<int> status = parser.read(start_tool(argc, argv), exit_statuses)) {
        return *status;
    }
    // A stray word is most likely a filter text without its --filter; probing every adapter
    // instead would not be what was asked for.
    if (!parser.positional_arguments().empty()) {
        return wrong_arguments(program, "unexpected argument '" +
                                            parser.positional_arguments().front() +
                                            "'; filter texts follow --filter");
    }

    if (parser.is_set("json") && parser.is_set("csv")) {
        return wrong_arguments(program, "--json and --csv cannot be given together");
    }

    Network::DiscoverySettings settings;
    std::string error;
    const std::optional<long long> port =
        parser.is_set("port") ? read_number_option("--port", parser.value("port"), 1, 65535, error)
                              : settings.port;
    const std::optional<long long> requests =
        parser.is_set("requests")
            ? read_number_option("--requests", parser.value("requests"),
                                 Network::DiscoverySettings::fewest_discovery_requests,
                                 Network::DiscoverySettings::most_discovery_requests, error)
            : settings.requests;
    if (!port || !requests) {
        return wrong_arguments(program, error);
    }
    settings.port = static_cast<std::uint16_t>(*port);
    settings.requests = static_cast<int>(*requests);
    const std::vector<std::string> filter = parser.values("filter");

#ifdef _WIN32
    platform::Win32NetworkAdapters adapters;
#else
    platform::LinuxNetworkAdapters adapters;
#endif
    Network::ZenkDeviceManager manager(adapters, settings);
    DiscoveryDiagnostics diagnostics(std::cerr, program, settings.port, parser.is_set("verbose"));
    manager.set_observer(&diagnostics);
    manager.discover_devices(filter, parser.is_set("stop-at-first"), parser.is_set("all"));
    if (!diagnostics.finish()) {
        return 2;
    }
    if (parser.is_set("json")) {
        std::cout << device_json(manager.devices());
    } else if (parser.is_set("csv")) {
        std::cout << device_csv(manager.devices());
    } else {
        std::cout << device_table(manager.devices());
    }
    return 0;
}
