#pragma once

#include <winsock2.h>

#include <iphlpapi.h>

#include "platform/network_adapters.h"

namespace platform {

// The adapters as GetAdaptersAddresses lists them (IPv4), loopback left out, in the system's
// order: the description, the first IPv4 unicast address and the mask of its prefix, 0.0.0.0
// for both when the adapter has no IPv4 address.
class Win32NetworkAdapters final : public NetworkAdapters {
  public:
    std::optional<std::vector<NetworkAdapter>> adapters() const override;
};

// The adapter list of a GetAdaptersAddresses chain.
std::vector<NetworkAdapter> adapters_of(const IP_ADAPTER_ADDRESSES* chain);

}  // namespace platform
