#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "network/discovery_datagrams.h"
#include "network/discovery_observer.h"
#include "network/zenk_device.h"
#include "platform/network_adapters.h"

namespace Network {

class UdpSocket;

// How a discovery run talks to the devices. Programs keep the defaults; tests move the port
// and shorten the time limit.
struct DiscoverySettings {
    std::uint16_t port = discovery_port;  // destination port of the requests
    // Longest time one adapter's receive loop may take, however steadily replies arrive.
    std::chrono::milliseconds adapter_limit{10000};
};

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

    // Receive buffer of each adapter's socket: room for a thousand replies arriving at once.
    // The kernel charges each 512-byte datagram with its overhead: about 1.3 KiB on loopback,
    // up to 4 KiB from some network drivers.
    static constexpr int receive_buffer_bytes = 4 << 20;

    // The most recently constructed manager. When that one is gone, or none was built, a new
    // one is built on the heap; having no adapter service, its runs find no devices.
    static ZenkDeviceManager& instance();

    // Probes every adapter whose description contains one of the filter texts (all adapters
    // when the filter is empty) and replaces `devices` by the devices that answered. Each
    // request goes to the adapter's /24 broadcast address and, for another mask, also to its
    // subnet broadcast; or to 255.255.255.255 with all_networks; then each probe address gets
    // it. With stop_at_first the run ends at the first device, or after the first adapter
    // probed. Records of the previous run are destroyed.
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
    // Collects the replies arriving on one adapter's socket until none comes for half a
    // second, the adapter's time limit is reached, or (with stop_at_first) one device is new;
    // gives what arrived. The new records name the adapter.
    ProbeCounts receive_replies(UdpSocket& socket, const platform::NetworkAdapter& adapter,
                                std::uint32_t& next_id, bool stop_at_first);
    // Sends the request to each probe address, paced, taking the replies as they come, until
    // none comes for half a second after the last request.
    void probe_listed_addresses(DiscoveryObserver& observer, std::uint32_t& next_id);
    // Counts a received datagram and lists the device it describes unless it is malformed or a
    // duplicate; true when the device is new.
    bool take_reply(std::span<const std::uint8_t> datagram, std::uint32_t sender,
                    const platform::NetworkAdapter& adapter, std::uint32_t& next_id,
                    ProbeCounts& counts);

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
