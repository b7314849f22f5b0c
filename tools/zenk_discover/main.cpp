// zenk_discover: the discovery from the command line.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <iostream>

#include "network/zenk_device_manager.h"
#include "platform/linux_network_adapters.h"
#include "tools/zenk_discover/device_listing.h"

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("zenk_discover");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Finds the Zenk scanners reachable through this computer's network adapters and lists "
        "them.\nEach adapter is probed at its /24 broadcast address, or at 255.255.255.255 "
        "with --all.");
    parser.addHelpOption();
    parser.addOptions({
        {"all", "Broadcast to 255.255.255.255 instead of each adapter's network."},
        {"filter",
         "Probe only adapters whose description contains this text (case-sensitive; "
         "may be given more than once).",
         "text"},
        {"stop-at-first", "Stop at the first device found, or after the first adapter probed."},
        {"port", "Destination port of the requests (default 7000).", "n"},
        {"json", "Print the devices as a JSON array."},
    });
    parser.process(application);
    // A stray word is most likely a filter text without its --filter; probing every adapter
    // instead would not be what was asked for.
    if (!parser.positionalArguments().isEmpty()) {
        std::cerr << "zenk_discover: unexpected argument '"
                  << parser.positionalArguments().first().toStdString()
                  << "'; filter texts follow --filter\n";
        return 2;
    }

    Network::DiscoverySettings settings;
    if (parser.isSet("port")) {
        bool ok = false;
        const uint port = parser.value("port").toUInt(&ok);
        if (!ok || port == 0 || port > 65535) {
            std::cerr << "zenk_discover: --port needs a number from 1 to 65535\n";
            return 2;
        }
        settings.port = static_cast<std::uint16_t>(port);
    }
    std::vector<std::string> filter;
    for (const QString& text : parser.values("filter")) {
        filter.push_back(text.toStdString());
    }

    platform::LinuxNetworkAdapters adapters;
    Network::ZenkDeviceManager manager(adapters, settings);
    manager.discover_devices(filter, parser.isSet("stop-at-first"), parser.isSet("all"));
    std::cout << (parser.isSet("json") ? device_json(manager.devices())
                                       : device_table(manager.devices()));
    return 0;
}
