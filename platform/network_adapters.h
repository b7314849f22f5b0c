#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// One network adapter as the system reports it.
struct NetworkAdapter {
    std::string description;  // the adapter's human-readable description
    std::string ip_address;   // first IPv4 address, dotted decimal
    std::string ip_mask;      // net mask of that address, dotted decimal
};

// The computer's network adapters, in the order the system lists them.
class NetworkAdapters {
  public:
    virtual ~NetworkAdapters() = default;

    // The adapter list, or nothing when the system could not be asked.
    virtual std::optional<std::vector<NetworkAdapter>> adapters() const = 0;
};

}  // namespace platform
