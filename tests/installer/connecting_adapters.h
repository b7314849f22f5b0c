#pragma once

#include <functional>

#include "platform/network_adapters.h"

// The computer's adapters as the installer sees them: an Ethernet adapter, joined by the
// scanner's USB network adapter on loopback once `connected` says so. Discovery through that
// adapter goes to 127.0.0.255, where a zenk_simulator answers.
class ConnectingAdapters final : public platform::NetworkAdapters {
  public:
    std::function<bool()> connected = [] { return false; };
    mutable int queries = 0;

    std::optional<std::vector<platform::NetworkAdapter>> adapters() const override {
        ++queries;
        std::vector<platform::NetworkAdapter> list{{"Intel Ethernet", "10.9.8.7", "255.255.255.0"}};
        if (connected()) {
            list.push_back({"Remote NDIS VRX USB Network Device", "127.0.0.1", "255.0.0.0"});
        }
        return list;
    }
};
