// A discovery run under a flood of hostile datagrams on loopback: malformed, oversized and
// duplicate replies mixed with a few good ones. The device side is a socket of this test that
// answers each adapter's request with its own flood.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "network/discovery_datagrams.h"
#include "network/discovery_observer.h"
#include "network/socket_headers.h"
#include "network/udp_socket.h"
#include "network/zenk_device_manager.h"
#include "tests/fakes/fixed_network_adapters.h"

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

// Both adapters are probed at 127.0.0.255, which reaches a socket bound to any address.
const std::vector<platform::NetworkAdapter> two_loopback_adapters{
    {"Loopback test adapter", "127.0.0.1", "255.255.255.0"},
    {"Second loopback test adapter", "127.0.0.1", "255.255.255.0"}};

constexpr int adapters_probed = 2;
constexpr int bad_datagrams_per_adapter = 50000;  // 10^5 in the whole run
constexpr int good_devices_per_adapter = 3;

// The longest a receive loop may take after its last datagram: the 500 ms wait for a further
// reply, and a margin for a loaded machine.
constexpr auto loop_end_bound = 500ms + 1000ms;

// The bytes received and not yet read by the UDP socket on the local port, from /proc/net/udp
// of this network namespace; nothing when there is no such socket.
std::optional<long> queued_bytes(std::uint16_t local_port) {
    std::ifstream table("/proc/net/udp");
    std::string line;
    std::getline(table, line);  // heading
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues;
        fields >> slot >> local >> remote >> state >> queues;
        const auto colon = local.find(':');
        if (fields && colon != std::string::npos &&
            std::stoul(local.substr(colon + 1), nullptr, 16) == local_port) {
            return std::stol(queues.substr(queues.find(':') + 1), nullptr, 16);
        }
    }
    return std::nullopt;
}

Bytes reply_of(const std::string& name, const std::string& serial_no) {
    Network::DeviceValues device;
    device.services = 7;
    device.name = name;
    device.message_name = name;
    device.serial_no = serial_no;
    device.version_letter = 'V';
    device.version_number = 3012045;
    const Network::DiscoveryDatagram reply = Network::build_discovery_reply(device);
    return Bytes(reply.begin(), reply.end());
}

// The hostile datagrams, drawn from a fixed seed so that every run sends the same.
class HostileDatagrams {
  public:
    explicit HostileDatagrams(std::uint32_t seed) : random_(seed) {}

    struct Datagram {
        Bytes bytes;
        bool duplicate;  // an exact copy of a good reply; every other one is malformed
    };
    // A datagram that must not become a device: `good` are the replies sent so far, of which
    // exact copies are duplicates.
    Datagram next(const std::vector<Bytes>& good) {
        const Bytes& model = good.empty() ? reply_of("BAD", "0") : good[pick(good.size())];
        Bytes datagram = model;
        switch (pick(good.empty() ? 6 : 7)) {
            case 0:  // cut short, the magic kept
                datagram.resize(pick(Network::discovery_datagram_size));
                break;
            case 1:  // a valid reply with bytes after it
                datagram.resize(Network::discovery_datagram_size + 1 + pick(1500), 'x');
                break;
            case 2:  // rarely, as large as a datagram can be
                datagram.resize(pick(100) == 0 ? 65507 : 513, 0xFF);
                break;
            case 3:  // 512 bytes with another magic
                datagram[pick(4)] ^= static_cast<std::uint8_t>(1 + pick(255));
                break;
            case 4:  // 512 bytes of junk that does not start with the magic
                for (std::uint8_t& byte : datagram) {
                    byte = static_cast<std::uint8_t>(pick(256));
                }
                datagram[0] = 0x00;
                break;
            case 5:  // empty
                datagram.clear();
                break;
            default:  // an exact copy of a good reply sent before
                return {datagram, true};
        }
        return {datagram, false};
    }

  private:
    std::size_t pick(std::size_t below) {
        return std::uniform_int_distribution<std::size_t>(0, below - 1)(random_);
    }

    std::mt19937 random_;
};

// The scanners' side: one socket that hears the requests and answers each with a flood.
class FloodingDevices {
  public:
    FloodingDevices() : socket_(Network::UdpSocket::open()) {
        if (socket_ && !socket_->bind(htonl(INADDR_ANY), 0)) {
            socket_.reset();
        }
    }

    std::uint16_t port() const { return socket_ ? socket_->local_port() : 0; }

    struct Requester {
        std::uint32_t address;
        std::uint16_t port;
    };
    // The sender of the next DiscoveryRequest, or nothing when none comes in time.
    std::optional<Requester> wait_for_request(std::chrono::milliseconds timeout) {
        const Network::DiscoveryDatagram request = Network::build_discovery_request();
        Bytes buffer(Network::discovery_datagram_size + 1);
        const Clock::time_point end = Clock::now() + timeout;
        while (socket_->wait_readable(
            std::max(0ms, std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now())))) {
            const auto received = socket_->receive(buffer);
            if (received && received->length == request.size() &&
                std::equal(request.begin(), request.end(), buffer.begin())) {
                return Requester{received->sender, received->sender_port};
            }
        }
        return std::nullopt;
    }

    void send(const Bytes& datagram, const Requester& to) {
        socket_->send_to(datagram, to.address, to.port);
    }

  private:
    std::optional<Network::UdpSocket> socket_;
};

// What the device side sent in answer to one adapter's request.
struct AdapterFlood {
    Clock::time_point last_sent;
    Network::ProbeCounts sent;  // datagrams, malformed ones and duplicates among them
    bool kept_pace = true;      // the receiver read every burst in time
};

// Waits until the requester's socket has read everything sent to it. The bursts in between
// stay far below its receive buffer, so the kernel drops nothing and every datagram reaches
// the discovery's checks.
bool wait_until_read(std::uint16_t port) {
    const Clock::time_point give_up = Clock::now() + 10s;
    for (;;) {
        const std::optional<long> queued = queued_bytes(port);
        if (!queued || *queued == 0) {
            return true;
        }
        if (Clock::now() > give_up) {
            return false;
        }
        std::this_thread::sleep_for(100us);
    }
}

// Answers one adapter's request with its bad datagrams and its good replies spread among
// them, the last datagram being a good one.
AdapterFlood flood_adapter(FloodingDevices& devices, const FloodingDevices::Requester& requester,
                           int adapter) {
    constexpr std::size_t burst_datagrams = 32;
    constexpr std::size_t burst_bytes = 96 * 1024;
    HostileDatagrams hostile(20261231 + adapter);
    AdapterFlood flood;
    std::vector<Bytes> good;
    std::size_t in_burst = 0, burst_size = 0;
    constexpr int total = bad_datagrams_per_adapter + good_devices_per_adapter;
    constexpr int step = total / good_devices_per_adapter;
    for (int n = 1; n <= total; ++n) {
        HostileDatagrams::Datagram datagram{{}, false};
        if (n > total - good_devices_per_adapter * step && (total - n) % step == 0) {
            datagram.bytes = good.emplace_back(
                reply_of("GOOD-" + std::to_string(adapter) + "-" + std::to_string(good.size()),
                         "S" + std::to_string(adapter)));
        } else {
            datagram = hostile.next(good);
            ++(datagram.duplicate ? flood.sent.duplicates : flood.sent.malformed);
        }
        if (in_burst == burst_datagrams || burst_size + datagram.bytes.size() > burst_bytes) {
            flood.kept_pace = flood.kept_pace && wait_until_read(requester.port);
            in_burst = burst_size = 0;
        }
        devices.send(datagram.bytes, requester);
        ++flood.sent.datagrams;
        ++in_burst;
        burst_size += datagram.bytes.size();
    }
    flood.last_sent = Clock::now();
    return flood;
}

// Answers every adapter's request with its own flood, all at the same time, as the adapters
// are probed.
std::vector<AdapterFlood> flood_each_request(FloodingDevices& devices) {
    std::vector<FloodingDevices::Requester> requesters;
    for (int adapter = 0; adapter < adapters_probed; ++adapter) {
        const std::optional<FloodingDevices::Requester> requester = devices.wait_for_request(10s);
        if (!requester) {
            break;
        }
        requesters.push_back(*requester);
    }
    std::vector<AdapterFlood> floods(requesters.size());
    std::vector<std::thread> senders;
    for (std::size_t adapter = 0; adapter < requesters.size(); ++adapter) {
        senders.emplace_back([&, adapter] {
            floods[adapter] =
                flood_adapter(devices, requesters[adapter], static_cast<int>(adapter));
        });
    }
    for (std::thread& sender : senders) {
        sender.join();
    }
    return floods;
}

// What the discovery saw of each adapter, and when its loop ended.
class ProbeRecorder final : public Network::DiscoveryObserver {
  public:
    void adapter_probed(const platform::NetworkAdapter&, const std::vector<std::uint32_t>&,
                        const Network::ProbeCounts& counts) override {
        probes.push_back({counts, Clock::now()});
    }
    struct Probe {
        Network::ProbeCounts counts;
        Clock::time_point loop_ended;
    };
    std::vector<Probe> probes;
};

std::vector<std::string> names(const Network::ZenkDeviceManager& manager) {
    std::vector<std::string> result;
    for (const Network::ZenkDevice& device : manager.devices()) {
        result.push_back(device.name);
    }
    return result;
}

TEST(HostileReplies, OnlyTheGoodRepliesOfAFloodBecomeDevicesAndEachLoopEndsInTime) {
#ifdef _WIN32
    // Windows has no /proc; under Wine the file is reached through its drive of the Linux root,
    // too slowly on a small machine for the flood to keep pace within the test's time.
    GTEST_SKIP() << "/proc/net/udp is Linux's, so the flood cannot keep pace";
#endif
    if (!std::ifstream("/proc/net/udp")) {
        GTEST_SKIP() << "/proc/net/udp is not readable, so the flood cannot keep pace";
    }
    FloodingDevices devices;
    ASSERT_NE(devices.port(), 0);
    platform::FixedNetworkAdapters adapters(two_loopback_adapters);
    // One request per adapter, so that each flood answers one adapter.
    Network::ZenkDeviceManager manager(adapters, {devices.port(), std::chrono::seconds(60), 1});
    ProbeRecorder recorder;
    manager.set_observer(&recorder);

    std::vector<AdapterFlood> floods;
    std::thread device_side([&] { floods = flood_each_request(devices); });
    manager.discover_devices({}, false, false);
    device_side.join();

    ASSERT_EQ(floods.size(), static_cast<std::size_t>(adapters_probed));
    ASSERT_EQ(recorder.probes.size(), floods.size());
    const Clock::time_point last_flood_end = std::max(floods[0].last_sent, floods[1].last_sent);
    std::vector<std::string> expected;
    for (std::size_t adapter = 0; adapter < floods.size(); ++adapter) {
        for (int k = 0; k < good_devices_per_adapter; ++k) {
            expected.push_back("GOOD-" + std::to_string(adapter) + "-" + std::to_string(k));
        }
        const AdapterFlood& flood = floods[adapter];
        const auto& [received, loop_ended] = recorder.probes[adapter];
        EXPECT_TRUE(flood.kept_pace) << "adapter " << adapter;
        // Every datagram arrived and was judged as what it is.
        EXPECT_EQ(received.datagrams, flood.sent.datagrams) << "adapter " << adapter;
        EXPECT_EQ(received.malformed, flood.sent.malformed) << "adapter " << adapter;
        EXPECT_EQ(received.duplicates, flood.sent.duplicates) << "adapter " << adapter;
        // The adapters are probed at once, so the run ends after the last flood to end.
        EXPECT_LT(loop_ended - last_flood_end, loop_end_bound) << "adapter " << adapter;
    }
    EXPECT_EQ(names(manager), expected);
}

TEST(HostileReplies, AnEndlessFloodEndsEachAdaptersLoopAtItsTimeLimit) {
    FloodingDevices devices;
    ASSERT_NE(devices.port(), 0);
    platform::FixedNetworkAdapters adapters(two_loopback_adapters);
    constexpr auto limit = 1000ms;
    Network::ZenkDeviceManager manager(adapters, {devices.port(), limit, 1});
    ProbeRecorder recorder;
    manager.set_observer(&recorder);

    // Junk every millisecond or so, far more often than the 500 ms wait, until the run ends;
    // at most 20000 datagrams per adapter.
    std::atomic<bool> run_over = false;
    std::vector<Clock::time_point> requests;
    std::thread device_side([&] {
        HostileDatagrams hostile(7);
        auto requester = devices.wait_for_request(10s);
        while (requester && !run_over) {
            requests.push_back(Clock::now());
            std::optional<FloodingDevices::Requester> next;
            for (int sent = 0; sent < 20000 && !run_over && !next; ++sent) {
                devices.send(hostile.next({}).bytes, *requester);
                if (sent % 8 == 7) {
                    next = devices.wait_for_request(1ms);
                }
            }
            requester = next ? next : devices.wait_for_request(0ms);
        }
    });
    manager.discover_devices({}, false, false);
    run_over = true;
    device_side.join();

    EXPECT_TRUE(manager.devices().empty());
    ASSERT_EQ(requests.size(), static_cast<std::size_t>(adapters_probed));
    ASSERT_EQ(recorder.probes.size(), requests.size());
    for (std::size_t adapter = 0; adapter < requests.size(); ++adapter) {
        EXPECT_GT(recorder.probes[adapter].counts.malformed, 0) << "adapter " << adapter;
        EXPECT_LT(recorder.probes[adapter].loop_ended - requests[adapter], limit + 1000ms)
            << "adapter " << adapter;
    }
}

}  // namespace
