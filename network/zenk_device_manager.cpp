#include "network/zenk_device_manager.h"

#include "network/socket_headers.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "network/ipv4_text.h"
#include "network/request_destinations.h"
#include "network/udp_socket.h"

namespace Network {

namespace {

// The wait for a further reply, started afresh after every datagram.
constexpr std::chrono::milliseconds reply_wait{500};

// The time between two requests to the probe addresses: 1000 a second at most.
constexpr std::chrono::microseconds probe_interval{1000};

// The adapter service of a manager built on first use: there is none, so every query fails.
class NoNetworkAdapters final : public platform::NetworkAdapters {
  public:
    std::optional<std::vector<platform::NetworkAdapter>> adapters() const override {
        return std::nullopt;
    }
};

bool contains_any(const std::string& description, const std::vector<std::string>& names) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
        return description.find(name) != std::string::npos;
    });
}

bool passes_filter(const std::string& description, const std::vector<std::string>& filter) {
    return filter.empty() || contains_any(description, filter);
}

}  // namespace

ZenkDeviceManager* ZenkDeviceManager::current_ = nullptr;

ZenkDeviceManager::ZenkDeviceManager(platform::NetworkAdapters& adapters,
                                     DiscoverySettings settings)
    : adapters_(adapters), settings_(settings) {
    current_ = this;
}

ZenkDeviceManager::~ZenkDeviceManager() {
    if (current_ == this) {
        current_ = nullptr;
    }
}

ZenkDeviceManager& ZenkDeviceManager::instance() {
    if (current_ == nullptr) {
        static NoNetworkAdapters no_adapters;
        static std::unique_ptr<ZenkDeviceManager> first_use;
        first_use = std::make_unique<ZenkDeviceManager>(no_adapters);
    }
    return *current_;
}

bool ZenkDeviceManager::adapter_present(const std::vector<std::string>& names) const {
    const std::optional<std::vector<platform::NetworkAdapter>> adapters = adapters_.adapters();
    return adapters && std::any_of(adapters->begin(), adapters->end(),
                                   [&](const platform::NetworkAdapter& adapter) {
                                       return contains_any(adapter.description, names);
                                   });
}

void ZenkDeviceManager::discover_devices(const std::vector<std::string>& adapter_filter,
                                         bool stop_at_first, bool all_networks) {
    known_devices_.clear();
    devices_.clear();
    // Every record built in this run takes the next number, also one later dropped as a
    // duplicate.
    std::uint32_t next_id = 0;

    // Diagnostics go to the observer, or nowhere.
    DiscoveryObserver no_observer;
    DiscoveryObserver& observer = observer_ != nullptr ? *observer_ : no_observer;
    using Step = DiscoveryObserver::RequestStep;

    const std::optional<std::vector<platform::NetworkAdapter>> adapters = adapters_.adapters();
    // Without the adapter list, the probe addresses are still asked.
    if (!adapters) {
        observer.adapters_unavailable();
    }
    const DiscoveryDatagram request = build_discovery_request();
    for (const platform::NetworkAdapter& adapter :
         adapters ? *adapters : std::vector<platform::NetworkAdapter>{}) {
        if (!passes_filter(adapter.description, adapter_filter)) {
            observer.adapter_filtered_out(adapter);
            continue;
        }
        const std::vector<std::uint32_t> destinations =
            request_destinations(ntohl(address_from_text(adapter.ip_address)),
                                 ntohl(address_from_text(adapter.ip_mask)), all_networks);

        std::error_code error;
        std::optional<UdpSocket> socket = UdpSocket::open(error);
        if (!socket) {
            observer.request_failed(adapter, htonl(destinations.front()), Step::open_socket, error);
            continue;
        }
        if (!socket->enable_broadcast()) {
            observer.request_failed(adapter, htonl(destinations.front()), Step::enable_broadcast,
                                    socket->last_error());
            continue;
        }
        socket->set_receive_buffer(receive_buffer_bytes);
        // The adapter is probed when one of its requests went out; a device answering more
        // than one is a duplicate.
        std::vector<std::uint32_t> sent;
        for (const std::uint32_t destination : destinations) {
            if (socket->send_to(request, htonl(destination), settings_.port)) {
                sent.push_back(htonl(destination));
            } else {
                observer.request_failed(adapter, htonl(destination), Step::send,
                                        socket->last_error());
            }
        }
        if (sent.empty()) {
            continue;
        }
        observer.adapter_probed(adapter, sent,
                                receive_replies(*socket, adapter, next_id, stop_at_first));
        if (stop_at_first) {
            return;  // after the first adapter probed, found or not
        }
    }
    if (!probe_addresses_.empty()) {
        probe_listed_addresses(observer, next_id);
    }
}

void ZenkDeviceManager::probe_listed_addresses(DiscoveryObserver& observer,
                                               std::uint32_t& next_id) {
    DiscoveryObserver::ProbeListCounts counts;
    counts.listed = probe_addresses_.size();
    std::optional<UdpSocket> socket = UdpSocket::open(counts.first_reason);
    // A listed subnet broadcast is sent as well.
    if (socket && !socket->enable_broadcast()) {
        counts.first_reason = socket->last_error();
        socket.reset();
    }
    if (!socket) {
        counts.first_failed = probe_addresses_.front();
        observer.addresses_probed(counts);
        return;
    }
    socket->set_receive_buffer(receive_buffer_bytes);
    const DiscoveryDatagram request = build_discovery_request();
    std::array<std::uint8_t, discovery_datagram_size + 1> buffer{};
    using Clock = std::chrono::steady_clock;
    // The requests go out at fixed times, so that a slow send does not slow the pace; replies
    // are taken in between.
    const Clock::time_point start = Clock::now();
    Clock::time_point last_datagram = start;
    Clock::time_point last_sent = start;
    std::size_t next = 0;
    for (;;) {
        const Clock::time_point now = Clock::now();
        const Clock::time_point due = start + std::chrono::duration_cast<Clock::duration>(
                                                  probe_interval * static_cast<long long>(next));
        if (next < probe_addresses_.size() && now >= due) {
            const std::uint32_t address = probe_addresses_[next++];
            if (socket->send_to(request, address, settings_.port)) {
                ++counts.sent;
            } else if (counts.sent + 1 == next) {
                counts.first_failed = address;
                counts.first_reason = socket->last_error();
            }
            last_sent = last_datagram = Clock::now();
            continue;
        }
        // However steadily replies come, the run ends in the adapter time limit after the last
        // request.
        const Clock::time_point until =
            next < probe_addresses_.size()
                ? due
                : std::min(last_datagram + reply_wait, last_sent + settings_.adapter_limit);
        if (until <= now && next == probe_addresses_.size()) {
            break;
        }
        if (!socket->wait_readable(std::chrono::ceil<std::chrono::milliseconds>(until - now))) {
            if (next == probe_addresses_.size()) {
                break;
            }
            continue;
        }
        if (const std::optional<UdpSocket::Received> received = socket->receive(buffer)) {
            take_reply(std::span(buffer).first(received->length), received->sender, {}, next_id,
                       counts.replies);
            last_datagram = Clock::now();
        }
    }
    observer.addresses_probed(counts);
}

bool ZenkDeviceManager::take_reply(std::span<const std::uint8_t> datagram, std::uint32_t sender,
                                   const platform::NetworkAdapter& adapter, std::uint32_t& next_id,
                                   ProbeCounts& counts) {
    ++counts.datagrams;
    std::optional<DeviceValues> values = parse_discovery_reply(datagram, sender);
    if (!values) {
        ++counts.malformed;
        return false;
    }
    ZenkDevice device(next_id++, std::move(*values), adapter);
    if (known_devices_.contains(&device)) {
        ++counts.duplicates;
        return false;
    }
    known_devices_.insert(&devices_.emplace_back(std::move(device)));
    return true;
}

ProbeCounts ZenkDeviceManager::receive_replies(UdpSocket& socket,
                                               const platform::NetworkAdapter& adapter,
                                               std::uint32_t& next_id, bool stop_at_first) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + settings_.adapter_limit;
    // One byte more than a reply, so that a longer datagram shows by its length.
    std::array<std::uint8_t, discovery_datagram_size + 1> buffer{};
    ProbeCounts counts;
    for (;;) {
        const Clock::duration left = end - Clock::now();
        if (left <= Clock::duration::zero()) {
            return counts;
        }
        const auto wait = std::min(std::chrono::ceil<std::chrono::milliseconds>(left), reply_wait);
        if (!socket.wait_readable(wait)) {
            return counts;
        }
        const std::optional<UdpSocket::Received> received = socket.receive(buffer);
        if (!received) {
            continue;
        }
        if (take_reply(std::span(buffer).first(received->length), received->sender, adapter,
                       next_id, counts) &&
            stop_at_first) {
            return counts;
        }
    }
}

}  // namespace Network
