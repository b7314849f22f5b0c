// A discovery run under a flood of hostile datagrams on loopback: malformed, oversized and
// duplicate replies mixed with a few good ones. The device side is a socket of this test that
// answers each adapter's request with its own flood.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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
#include "network/zenk_device_manager.h"
#include "platform/fixed_network_adapters.h"

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

// Both adapters are probed at 127.0.0.255, which reaches a socket bound to any address.
const std::vector<platform::NetworkAdapter> two_loopback_adapters{
    {"Loopback test adapter", "127.0.0.1", "255.0.0.0"},
    {"Second loopback test adapter", "127.0.0.1", "255.0.0.0"}};

constexpr int adapters_probed = 2;
constexpr int bad_datagrams_per_adapter = 50000;  // 10^5 in the whole run
constexpr int good_devices_per_adapter = 3;

// The longest a receive loop may take after its last datagram: the 500 ms wait for a further
// reply, and a margin for a loaded machine.
constexpr auto loop_end_bound = 500ms + 1000ms;

// What the kernel holds for one UDP socket of this network namespace, from /proc/net/udp.
struct SocketQueue {
    long queued_bytes = 0;  // received, not yet read
    long drops = 0;         // datagrams dropped for want of room
};

std::optional<SocketQueue> socket_queue(std::uint16_t local_port) {
    std::ifstream table("/proc/net/udp");
    std::string line;
    std::getline(table, line);  // heading
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode,
            references, pointer;
        long drops = 0;
        fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >>
            timeout >> inode >> references >> pointer >> drops;
        const auto colon = local.find(':');
        if (!fields || colon == std::string::npos ||
            std::stoul(local.substr(colon + 1), nullptr, 16) != local_port) {
            continue;
        }
        return SocketQueue{std::stol(queues.substr(queues.find(':') + 1), nullptr, 16), drops};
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

    // A datagram that must not become a device: `good` are the replies sent so far, of which
    // exact copies are duplicates.
    Bytes next(const std::vector<Bytes>& good) {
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
                break;
        }
        return datagram;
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
    FloodingDevices() {
        descriptor_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in any{};
        any.sin_family = AF_INET;
        any.sin_addr.s_addr = htonl(INADDR_ANY);
        if (descriptor_ >= 0 &&
            ::bind(descriptor_, reinterpret_cast<const sockaddr*>(&any), sizeof any) == 0) {
            socklen_t size = sizeof any;
            ::getsockname(descriptor_, reinterpret_cast<sockaddr*>(&any), &size);
            port_ = ntohs(any.sin_port);
        }
    }
    ~FloodingDevices() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    FloodingDevices(const FloodingDevices&) = delete;
    FloodingDevices& operator=(const FloodingDevices&) = delete;

    std::uint16_t port() const { return port_; }

    // The requester of the next DiscoveryRequest, or nothing when none comes in time.
    std::optional<sockaddr_in> wait_for_request(std::chrono::milliseconds timeout) {
        pollfd watched{descriptor_, POLLIN, 0};
        const Network::DiscoveryDatagram request = Network::build_discovery_request();
        const Clock::time_point end = Clock::now() + timeout;
        for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - now);
            if (::poll(&watched, 1, static_cast<int>(left.count())) <= 0) {
                continue;
            }
            Bytes buffer(Network::discovery_datagram_size + 1);
            sockaddr_in from{};
            socklen_t size = sizeof from;
            const ssize_t length = ::recvfrom(descriptor_, buffer.data(), buffer.size(), 0,
                                              reinterpret_cast<sockaddr*>(&from), &size);
            if (length == static_cast<ssize_t>(request.size()) &&
                std::equal(request.begin(), request.end(), buffer.begin())) {
                return from;
            }
        }
        return std::nullopt;
    }

    void send(const Bytes& datagram, const sockaddr_in& to) {
        ::sendto(descriptor_, datagram.data(), datagram.size(), 0,
                 reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }

  private:
    int descriptor_ = -1;
    std::uint16_t port_ = 0;
};

// What the device side saw of one adapter's receive loop.
struct AdapterFlood {
    Clock::time_point request_arrived;
    Clock::time_point last_sent;
    std::optional<SocketQueue> queue_at_end;  // the adapter socket's queue after the flood
    bool kept_pace = true;                    // the receiver drained every burst in time
};

// Waits until the requester's socket has read everything sent to it. The bursts in between
// stay far below its receive buffer, so the kernel drops nothing and every datagram reaches
// the discovery's checks.
bool wait_until_read(std::uint16_t port) {
    const Clock::time_point give_up = Clock::now() + 10s;
    for (;;) {
        const std::optional<SocketQueue> queue = socket_queue(port);
        if (!queue || queue->queued_bytes == 0) {
            return true;
        }
        if (Clock::now() > give_up) {
            return false;
        }
        std::this_thread::sleep_for(100us);
    }
}

// Answers each adapter's request with its bad datagrams and its good replies spread among
// them, the last datagram being a good one.
std::vector<AdapterFlood> flood_each_request(FloodingDevices& devices) {
    constexpr std::size_t burst_datagrams = 32;
    constexpr std::size_t burst_bytes = 96 * 1024;
    HostileDatagrams hostile(20261231);
    std::vector<AdapterFlood> floods;
    for (int adapter = 0; adapter < adapters_probed; ++adapter) {
        const std::optional<sockaddr_in> requester = devices.wait_for_request(10s);
        if (!requester) {
            break;
        }
        AdapterFlood& flood = floods.emplace_back();
        flood.request_arrived = Clock::now();
        const std::uint16_t port = ntohs(requester->sin_port);

        std::vector<Bytes> good;
        std::size_t in_burst = 0, burst_size = 0;
        constexpr int total = bad_datagrams_per_adapter + good_devices_per_adapter;
        constexpr int step = total / good_devices_per_adapter;
        for (int n = 1; n <= total; ++n) {
            const bool good_turn =
                n > total - good_devices_per_adapter * step && (total - n) % step == 0;
            const Bytes datagram =
                good_turn ? good.emplace_back(reply_of("GOOD-" + std::to_string(adapter) + "-" +
                                                           std::to_string(good.size()),
                                                       "S" + std::to_string(adapter)))
                          : hostile.next(good);
            if (in_burst == burst_datagrams || burst_size + datagram.size() > burst_bytes) {
                flood.kept_pace = flood.kept_pace && wait_until_read(port);
                in_burst = burst_size = 0;
            }
            devices.send(datagram, *requester);
            ++in_burst;
            burst_size += datagram.size();
        }
        flood.last_sent = Clock::now();
        flood.kept_pace = flood.kept_pace && wait_until_read(port);
        flood.queue_at_end = socket_queue(port);
    }
    return floods;
}

std::vector<std::string> names(const Network::ZenkDeviceManager& manager) {
    std::vector<std::string> result;
    for (const Network::ZenkDevice& device : manager.devices()) {
        result.push_back(device.name);
    }
    return result;
}

TEST(HostileReplies, OnlyTheGoodRepliesOfAFloodBecomeDevicesAndEachLoopEndsInTime) {
    if (!std::ifstream("/proc/net/udp")) {
        GTEST_SKIP() << "/proc/net/udp is not readable, so the flood cannot keep pace";
    }
    FloodingDevices devices;
    ASSERT_NE(devices.port(), 0);
    platform::FixedNetworkAdapters adapters(two_loopback_adapters);
    Network::ZenkDeviceManager manager(adapters, {devices.port(), std::chrono::seconds(60)});

    std::vector<AdapterFlood> floods;
    std::thread device_side([&] { floods = flood_each_request(devices); });
    manager.discover_devices({}, false, false);
    const Clock::time_point run_ended = Clock::now();
    device_side.join();

    ASSERT_EQ(floods.size(), static_cast<std::size_t>(adapters_probed));
    std::vector<std::string> expected;
    for (int adapter = 0; adapter < adapters_probed; ++adapter) {
        for (int k = 0; k < good_devices_per_adapter; ++k) {
            expected.push_back("GOOD-" + std::to_string(adapter) + "-" + std::to_string(k));
        }
        const AdapterFlood& flood = floods[static_cast<std::size_t>(adapter)];
        EXPECT_TRUE(flood.kept_pace) << "adapter " << adapter;
        ASSERT_TRUE(flood.queue_at_end) << "adapter " << adapter;
        EXPECT_EQ(flood.queue_at_end->drops, 0) << "adapter " << adapter;
        // A loop ends when the next adapter's request goes out, the last one with the run.
        const Clock::time_point loop_ended =
            adapter + 1 < adapters_probed ? floods[adapter + 1].request_arrived : run_ended;
        EXPECT_LT(loop_ended - flood.last_sent, loop_end_bound) << "adapter " << adapter;
    }
    EXPECT_EQ(names(manager), expected);
}

TEST(HostileReplies, AnEndlessFloodEndsEachAdaptersLoopAtItsTimeLimit) {
    FloodingDevices devices;
    ASSERT_NE(devices.port(), 0);
    platform::FixedNetworkAdapters adapters(two_loopback_adapters);
    constexpr auto limit = 1000ms;
    Network::ZenkDeviceManager manager(adapters, {devices.port(), limit});

    // Junk every millisecond or so, far more often than the 500 ms wait, until the run ends;
    // at most 20000 datagrams per adapter.
    std::atomic<bool> run_over = false;
    std::vector<Clock::time_point> requests;
    std::thread device_side([&] {
        HostileDatagrams hostile(7);
        std::optional<sockaddr_in> requester = devices.wait_for_request(10s);
        while (requester && !run_over) {
            requests.push_back(Clock::now());
            std::optional<sockaddr_in> next;
            for (int sent = 0; sent < 20000 && !run_over && !next; ++sent) {
                devices.send(hostile.next({}), *requester);
                if (sent % 8 == 7) {
                    next = devices.wait_for_request(1ms);
                }
            }
            requester = next ? next : devices.wait_for_request(0ms);
        }
    });
    const Clock::time_point start = Clock::now();
    manager.discover_devices({}, false, false);
    const Clock::time_point run_ended = Clock::now();
    run_over = true;
    device_side.join();

    EXPECT_TRUE(manager.devices().empty());
    ASSERT_EQ(requests.size(), static_cast<std::size_t>(adapters_probed));
    EXPECT_LT(requests[0] - start, 1s);
    const std::vector<Clock::duration> loops{requests[1] - requests[0], run_ended - requests[1]};
    for (const Clock::duration loop : loops) {
        EXPECT_LT(loop, limit + 1000ms);
    }
}

}  // namespace
