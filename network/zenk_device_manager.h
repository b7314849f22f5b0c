#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "network/discovery_observer.h"
#include "network/discovery_settings.h"
#include "network/zenk_device.h"
#include "platform/network_adapters.h"

namespace Network {

// Finds the devices reachable through the computer's network adapters and keeps them, in the
// order found, until the next run.
class ZenkDeviceManager {
  public:
    // Makes the new manager the current instance. The adapter service must outlive it.
    explicit ZenkDeviceManager(platform::NetworkAdapters& adapters,
                               DiscoverySettings settings = {});
    ~ZenkDeviceManager();
    ZenkDeviceManager(const ZenkDeviceManager&) = delete;
    ZenkDeviceManager& operator=(const ZenkDeviceManager&) = delete;

    // The most recently constructed manager. When that one is gone, or none was built, a new
    // one is built on the heap; having no adapter service, its runs find no devices.
    static ZenkDeviceManager& instance();

    // Probes every adapter whose description contains one of the filter texts (all adapters
    // when the filter is empty) and replaces `devices` by the devices that answered. Each
    // request goes to the adapter's /24 broadcast address and, for another mask, also to its
    // subnet broadcast; or to 255.255.255.255 with all_networks. It is sent settings.requests
    // times. All adapters are probed at the same time; the list is built afterwards as if they
    // had been probed one after another: adapter by adapter, each adapter's replies in the order
    // they came. Then the probe addresses are asked, their replies listed after the adapters'.
    // With stop_at_first the run ends at the first device, or when the first adapter probed has
    // none. Records of the previous run are destroyed.
    void discover_devices(const std::vector<std::string>& adapter_filter, bool stop_at_first,
                          bool all_networks);

    // Whether the system lists an adapter whose description contains one of the names (exact,
    // case-sensitive substring). False when the list cannot be had or no name is given.
    bool adapter_present(const std::vector<std::string>& names) const;

    // Addresses (network byte order) that the following runs send the request to as well, one
    // by one as the system routes them, after the adapters: devices behind a router, which no
    // broadcast reaches. At most 1000 requests go out a second.
    void set_probe_addresses(std::vector<std::uint32_t> addresses) {
        probe_addresses_ = std::move(addresses);
    }

    // Runs after this one report to the observer (nullptr: to none). The observer must outlive
    // the runs; it changes nothing in them.
    void set_observer(DiscoveryObserver* observer) { observer_ = observer; }

    // The result of the last run, in the order found.
    const std::deque<ZenkDevice>& devices() const { return devices_; }

  private:
    // Appends the replies of one adapter's probe that are new devices, numbering every record
    // built from next_id on; gives the number of duplicates. With stop_at_first, stops at the
    // first new device.
    int add_replies(const std::vector<DeviceValues>& replies,
                    const platform::NetworkAdapter& adapter, std::uint32_t& next_id,
                    bool stop_at_first);

    struct SameDeviceHash {
        std::size_t operator()(const ZenkDevice* d) const { return same_device_hash(*d); }
    };
    struct SameDevice {
        bool operator()(const ZenkDevice* a, const ZenkDevice* b) const {
            return same_device(*a, *b);
        }
    };

    platform::NetworkAdapters& adapters_;
    DiscoverySettings settings_;
    std::deque<ZenkDevice> devices_;  // a deque keeps references valid while the list grows
    // The records of devices_, for finding duplicates in constant time.
    std::unordered_set<const ZenkDevice*, SameDeviceHash, SameDevice> known_devices_;
    DiscoveryObserver* observer_ = nullptr;
    std::vector<std::uint32_t> probe_addresses_;

    static ZenkDeviceManager* current_;
};

}  // namespace Network
