// zenk_discover: the discovery from the command line.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <iostream>

#include "network/zenk_device_manager.h"
#include "platform/linux_network_adapters.h"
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
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(program);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Finds the Zenk scanners reachable through this computer's network adapters and lists "
        "them.\nEach adapter is probed at its /24 broadcast address, or at 255.255.255.255 "
        "with --all.");
    parser.addOptions({
        {"all", "Broadcast to 255.255.255.255 instead of each adapter's network."},
        {"filter",
         "Probe only adapters whose description contains this text (case-sensitive; "
         "may be given more than once).",
         "text"},
        {"stop-at-first", "Stop at the first device found, or after the first adapter probed."},
        {"port", "Destination port of the requests (default 7000).", "n"},
        {"json", "Print the devices as a JSON array; \"id\" is the number the table shows."},
        {"csv",
         "Print the devices as comma-separated values (UTF-8, a header row, the adapter and "
         "the services after the table's columns)."},
        {"verbose",
         "Tell on standard error each adapter probed (description, broadcast address) and "
         "how many replies came, were malformed or were duplicates."},
    });
    if (const std::optional<int> status =
            read_tool_command_line(parser, QCoreApplication::arguments(), program, exit_statuses)) {
        return *status;
    }
    // A stray word is most likely a filter text without its --filter; probing every adapter
    // instead would not be what was asked for.
    if (!parser.positionalArguments().isEmpty()) {
        return wrong_arguments(program, "unexpected argument '" +
                                            parser.positionalArguments().first().toStdString() +
                                            "'; filter texts follow --filter");
    }

    if (parser.isSet("json") && parser.isSet("csv")) {
        return wrong_arguments(program, "--json and --csv cannot be given together");
    }

    Network::DiscoverySettings settings;
    if (parser.isSet("port")) {
        std::string error;
        const std::optional<long long> port =
            read_number_option("--port", parser.value("port").toStdString(), 1, 65535, error);
        if (!port) {
            return wrong_arguments(program, error);
        }
        settings.port = static_cast<std::uint16_t>(*port);
    }
    std::vector<std::string> filter;
    for (const QString& text : parser.values("filter")) {
        filter.push_back(text.toStdString());
    }

    platform::LinuxNetworkAdapters adapters;
    Network::ZenkDeviceManager manager(adapters, settings);
    DiscoveryDiagnostics diagnostics(std::cerr, program, settings.port, parser.isSet("verbose"));
    manager.set_observer(&diagnostics);
    manager.discover_devices(filter, parser.isSet("stop-at-first"), parser.isSet("all"));
    if (!diagnostics.finish()) {
        return 2;
    }
    if (parser.isSet("json")) {
        std::cout << device_json(manager.devices());
    } else if (parser.isSet("csv")) {
        std::cout << device_csv(manager.devices());
    } else {
        std::cout << device_table(manager.devices());
    }
    return 0;
}
