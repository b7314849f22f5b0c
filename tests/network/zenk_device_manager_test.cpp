#include "network/zenk_device_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "network/ipv4_text.h"
#include "network/probe_run.h"
#include "network/request_destinations.h"
#include "network/socket_headers.h"
#include "network/udp_socket.h"
#include "tests/fakes/fixed_network_adapters.h"
#include "tests/network/simulator_process.h"
#include "tests/support/loopback_addresses.h"

// Discovery runs against zenk_simulator on loopback. The fake adapter 127.0.0.1 is probed at
// 127.0.0.255, which reaches a simulator listening on any address.

namespace {

using Network::ZenkDeviceManager;
using platform::FixedNetworkAdapters;
using platform::NetworkAdapter;

// Whether the process may ask for a receive buffer beyond the system's limit: root on Linux;
// Windows has no such limit.
bool may_pass_buffer_limit() {
#ifdef _WIN32
    return true;
#else
    return geteuid() == 0;
#endif
}

const NetworkAdapter loopback{"Loopback test adapter", "127.0.0.1", "255.255.255.0"};

std::vector<std::string> names(const ZenkDeviceManager& manager) {
    std::vector<std::string> result;
    for (const Network::ZenkDevice& device : manager.devices()) {
        result.push_back(device.name);
    }
    return result;
}

std::vector<std::uint32_t> ids(const ZenkDeviceManager& manager) {
    std::vector<std::uint32_t> result;
    for (const Network::ZenkDevice& device : manager.devices()) {
        result.push_back(device.id);
    }
    return result;
}

std::vector<std::string> addresses(const ZenkDeviceManager& manager) {
    std::vector<std::string> result;
    for (const Network::ZenkDevice& device : manager.devices()) {
        result.push_back(Network::dotted_address(device.ip_address));
    }
    return result;
}

// Records what a run tells its observer, one line per event.
class RecordingObserver : public Network::DiscoveryObserver {
  public:
    std::vector<std::string> events;

    void adapters_unavailable() override { events.push_back("unavailable"); }
    void adapter_filtered_out(const NetworkAdapter& adapter) override {
        events.push_back("filtered out " + adapter.description);
    }
    void adapter_probed(const NetworkAdapter& adapter,
                        const std::vector<std::uint32_t>& destinations,
                        const Network::ProbeCounts& counts) override {
        std::string at;
        for (const std::uint32_t destination : destinations) {
            at += " " + Network::dotted_address(destination);
        }
        events.push_back("probed " + adapter.description + " " + std::to_string(counts.requests) +
                         " times at" + at + ": " + std::to_string(counts.datagrams) + " " +
                         std::to_string(counts.malformed) + " " +
                         std::to_string(counts.duplicates));
    }
};

TEST(Discovery, ListsDevicesInArrivalOrderAndDuplicatesKeepTheirIds) {
    SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES();
    // A answers twice; A again from another address is another device.
    SimulatorProcess simulator = SimulatorProcess::with_scanners(R"([
        {"name": "A", "source": "127.0.1.1", "copies": 2, "version_letter": "V",
         "version_number": 3012045, "serial_no": "S1", "services": 5},
        {"name": "A", "source": "127.0.1.2", "version_letter": "V",
         "version_number": 3012045, "serial_no": "S1", "services": 5},
        {"name": "B", "source": "127.0.1.1"}
    ])");
    ASSERT_NE(simulator.port(), 0);
    FixedNetworkAdapters adapters({loopback});
    ZenkDeviceManager manager(adapters, {simulator.port()});

    manager.discover_devices({}, false, false);

    EXPECT_EQ(names(manager), (std::vector<std::string>{"A", "A", "B"}));
    EXPECT_EQ(ids(manager), (std::vector<std::uint32_t>{0, 2, 3}));
    EXPECT_EQ(addresses(manager),
              (std::vector<std::string>{"127.0.1.1", "127.0.1.2", "127.0.1.1"}));
    ASSERT_FALSE(manager.devices().empty());
    const Network::ZenkDevice& first = manager.devices().front();
    EXPECT_EQ(first.version, "V 3.12.45");
    EXPECT_EQ(first.serial_no, "S1");
    EXPECT_EQ(first.services, 5u);

    // The next run starts from an empty list and numbers its records from 0 again.
    manager.discover_devices({}, false, false);
    EXPECT_EQ(ids(manager), (std::vector<std::uint32_t>{0, 2, 3}));
    simulator.stop();
    manager.discover_devices({}, false, false);
    EXPECT_TRUE(manager.devices().empty());
}

TEST(Discovery, ReachesTheLoopbackBroadcastAddress) {
    // On loopback 127.0.0.255 is an ordinary local address; 127.255.255.255 is the network's
    // broadcast address, which the system lets only a socket with broadcasting enabled send to.
    SimulatorProcess simulator({"--bind", "127.255.255.255"});
    ASSERT_NE(simulator.port(), 0);
    FixedNetworkAdapters adapters({{"Loopback broadcast", "127.255.255.1", "255.0.0.0"}});
    ZenkDeviceManager manager(adapters, {simulator.port()});

    manager.discover_devices({}, false, false);

    EXPECT_EQ(names(manager), std::vector<std::string>{"ZENK-SIM"});
}

TEST(Discovery, IgnoresMalformedReplies) {
    SimulatorProcess simulator = SimulatorProcess::with_scanners(R"([
        {"name": "short", "fault": "short"},
        {"name": "long", "fault": "long"},
        {"name": "magic", "fault": "wrong_magic"},
        {"name": "good"}
    ])");
    FixedNetworkAdapters adapters({loopback});
    ZenkDeviceManager manager(adapters, {simulator.port()});

    manager.discover_devices({}, false, false);

    EXPECT_EQ(names(manager), (std::vector<std::string>{"good"}));
    EXPECT_EQ(ids(manager), (std::vector<std::uint32_t>{0}));
}

TEST(Discovery, WaitsHalfASecondAfterEveryReply) {
    // B, C and D come 200 ms apart, D 600 ms after A; E comes 1200 ms after D. The gaps keep
    // wide margins to the 500 ms wait so that a loaded machine's delays cannot change the result.
    SimulatorProcess simulator = SimulatorProcess::with_scanners(R"([
        {"name": "A"}, {"name": "B", "delay_ms": 200}, {"name": "C", "delay_ms": 200},
        {"name": "D", "delay_ms": 200}, {"name": "E", "delay_ms": 1200}
    ])");
    FixedNetworkAdapters adapters({loopback});
    ZenkDeviceManager manager(adapters, {simulator.port()});

    manager.discover_devices({}, false, false);

    EXPECT_EQ(names(manager), (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST(Discovery, EndsAnAdaptersLoopAtItsTimeLimitThoughRepliesKeepComing) {
    // One reply every 200 ms for 8 s.
    SimulatorProcess simulator =
        SimulatorProcess::with_scanners(R"([{"name": "A", "copies": 40, "delay_ms": 200}])");
    FixedNetworkAdapters adapters({loopback});
    ZenkDeviceManager manager(adapters, {simulator.port(), std::chrono::milliseconds(1000)});

    const auto start = std::chrono::steady_clock::now();
    manager.discover_devices({}, false, false);
    const auto took = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(names(manager), (std::vector<std::string>{"A"}));
    EXPECT_LT(took, std::chrono::seconds(4));
}

TEST(Discovery, ListsADeviceAnsweringOnTwoAdaptersOnceAtItsFirstPlace) {
    SimulatorProcess simulator =
        SimulatorProcess::with_scanners(R"([{"name": "A"}, {"name": "B"}])");
    FixedNetworkAdapters adapters({loopback, {"Second adapter", "127.0.0.1", "255.255.255.0"}});
    ZenkDeviceManager manager(adapters, {simulator.port()});

    manager.discover_devices({}, false, false);

    EXPECT_EQ(names(manager), (std::vector<std::string>{"A", "B"}));
}

TEST(Discovery, ListsAThousandScannersAnsweringAtOnce) {
    SimulatorProcess simulator({"--count", "1000", "--source-base", "127.0.1.1"});
    FixedNetworkAdapters adapters({loopback});
    ZenkDeviceManager manager(adapters, {simulator.port()});

    manager.discover_devices({}, false, false);

    EXPECT_EQ(manager.devices().size(), 1000u);
}

// Discovery settings for the simulator's port, asking each destination `requests` times.
Network::DiscoverySettings asking(std::uint16_t port, int requests) {
    Network::DiscoverySettings settings{port};
    settings.requests = requests;
    return settings;
}

TEST(RepeatedRequests, ListEveryScannerBehindALossyLinkWhereOneRequestMissesSome) {
    // 40 scanners, each deaf to a fifth of the requests and losing a fifth of its replies, so
    // that one exchange fails for 36 % of them and three exchanges for 4.7 %. A seed fixes the
    // simulator's draws; these are seeds under which each of the 40 gets a reply through in
    // three requests (under most seeds one or two do not). A run that lost a reply that came,
    // or asked only once, misses scanners under them.
    for (const char* seed : {"7", "9", "17"}) {
        SCOPED_TRACE(std::string("seed ") + seed);
        for (const int requests : {3, 1}) {
            SimulatorProcess simulator({"--count", "40", "--loss", "20", "--seed", seed});
            FixedNetworkAdapters adapters({loopback});
            ZenkDeviceManager manager(adapters, asking(simulator.port(), requests));

            manager.discover_devices({}, false, false);

            if (requests == 3) {
                EXPECT_EQ(manager.devices().size(), 40u);
            } else {
                EXPECT_LT(manager.devices().size(), 40u);
            }
        }
    }
}

TEST(RepeatedRequests, KeepTheListItsOrderAndFirstIdsOfASingleRequestOnALosslessLink) {
    SimulatorProcess simulator = SimulatorProcess::with_scanners(R"([
        {"name": "A", "copies": 2}, {"name": "bad", "fault": "short"}, {"name": "B"},
        {"name": "C", "serial_no": "S2"}, {"name": "A"}
    ])");
    FixedNetworkAdapters adapters({loopback});
    ZenkDeviceManager single(adapters, asking(simulator.port(), 1));
    single.discover_devices({}, false, false);
    ASSERT_EQ(names(single), (std::vector<std::string>{"A", "B", "C"}));
    ASSERT_EQ(ids(single), (std::vector<std::uint32_t>{0, 2, 3}));

    for (const int requests : {2, 3, 5}) {
        ZenkDeviceManager repeated(adapters, asking(simulator.port(), requests));
        repeated.discover_devices({}, false, false);
        EXPECT_EQ(names(repeated), names(single)) << requests << " requests";
        EXPECT_EQ(ids(repeated), ids(single)) << requests << " requests";
    }
}

TEST(RepeatedRequests, WaitHalfASecondAfterTheLastRequestForItsAnswer) {
    // LATE answers only the third request, sent 300 ms after the first, and its reply comes
    // 300 ms after that: past half a second after the first request, within half a second of
    // the last.
    SimulatorProcess simulator = SimulatorProcess::with_scanners(
        R"([{"name": "LATE", "answered_requests": [3], "delay_ms": 300}])");
    FixedNetworkAdapters adapters({loopback});
    ZenkDeviceManager manager(adapters, asking(simulator.port(), 3));

    manager.discover_devices({}, false, false);

    EXPECT_EQ(names(manager), std::vector<std::string>{"LATE"});
}

TEST(ParallelProbes, BuildTheListAdapterByAdapterWhateverOrderTheRepliesArriveIn) {
    SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES();
    // One simulator per adapter, each bound to that adapter's /24 broadcast address on one
    // port. In time the replies come C, B, SAME on the second adapter, A, SAME on the first
    // (SAME is one device, answering on both), D on the third; the list is the one that
    // probing the adapters one after another gives.
    SimulatorProcess first = SimulatorProcess::with_scanners(
        R"([{"name": "A", "delay_ms": 300}, {"name": "SAME", "source": "127.0.1.9",
             "delay_ms": 50}])",
        {"--bind", "127.0.3.255"});
    ASSERT_NE(first.port(), 0);
    const std::string port = std::to_string(first.port());
    SimulatorProcess second = SimulatorProcess::with_scanners(
        R"([{"name": "C"}, {"name": "B", "delay_ms": 50},
            {"name": "SAME", "source": "127.0.1.9", "delay_ms": 50}])",
        {"--bind", "127.0.4.255", "--port", port});
    SimulatorProcess third = SimulatorProcess::with_scanners(
        R"([{"name": "D", "delay_ms": 450}])", {"--bind", "127.0.5.255", "--port", port});
    FixedNetworkAdapters adapters({{"first", "127.0.3.1", "255.255.255.0"},
                                   {"second", "127.0.4.1", "255.255.255.0"},
                                   {"silent", "127.0.6.1", "255.255.255.0"},
                                   {"third", "127.0.5.1", "255.255.255.0"}});
    ZenkDeviceManager manager(adapters, asking(first.port(), 1));
    RecordingObserver observer;
    manager.set_observer(&observer);

    manager.discover_devices({}, false, false);

    EXPECT_EQ(names(manager), (std::vector<std::string>{"A", "SAME", "C", "B", "D"}));
    EXPECT_EQ(ids(manager), (std::vector<std::uint32_t>{0, 1, 2, 3, 5}));
    std::vector<std::string> found_on;
    for (const Network::ZenkDevice& device : manager.devices()) {
        found_on.push_back(device.adapter.description);
    }
    EXPECT_EQ(found_on, (std::vector<std::string>{"first", "first", "second", "second", "third"}));
    EXPECT_EQ(observer.events, (std::vector<std::string>{
                                   "probed first 1 times at 127.0.3.255: 2 0 0",
                                   "probed second 1 times at 127.0.4.255: 3 0 1",
                                   "probed silent 1 times at 127.0.6.255: 0 0 0",
                                   "probed third 1 times at 127.0.5.255: 1 0 0",
                               }));

    // The first adapter decides a stop-at-first run, though the second one's replies came first.
    manager.discover_devices({}, true, false);
    EXPECT_EQ(names(manager), std::vector<std::string>{"A"});
    EXPECT_EQ(ids(manager), std::vector<std::uint32_t>{0});
}

TEST(DiscoverySocket, HoldsAThousandRepliesThatArriveBeforeItReads) {
    SimulatorProcess simulator({"--count", "1000", "--source-base", "127.0.1.1"});
    std::optional<Network::UdpSocket> socket = Network::UdpSocket::open();
    ASSERT_TRUE(socket);
    const int wanted = Network::receive_buffer_bytes;
    if (const int granted = socket->set_receive_buffer(wanted);
        granted < wanted && !may_pass_buffer_limit()) {
        GTEST_SKIP() << "the system grants a receive buffer of only " << granted
                     << " bytes (net.core.rmem_max; root may pass it)";
    }
    ASSERT_TRUE(socket->send_to(Network::build_discovery_request(),
                                Network::address_from_text("127.0.0.1"), simulator.port()));
    std::this_thread::sleep_for(std::chrono::seconds(1));  // all replies queue up unread

    std::array<std::uint8_t, 513> buffer{};
    int received = 0;
    while (socket->wait_readable(std::chrono::milliseconds(500)) && socket->receive(buffer)) {
        ++received;
    }
    EXPECT_EQ(received, 1000);
}

// The adapter "Vandor VRX USB" at 127.0.3.1 is probed at 127.0.3.255, where the simulator
// listens; the loopback adapter's probe to 127.0.0.255 finds nobody.
struct FilterCase {
    std::vector<std::string> filter;
    bool stop_at_first;
    std::vector<std::string> found;
    friend void PrintTo(const FilterCase& c, std::ostream* out) {
        *out << "filter";
        for (const std::string& text : c.filter) {
            *out << " '" << text << "'";
        }
        *out << (c.stop_at_first ? ", stop at first" : "");
    }
};

class DiscoveryFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(DiscoveryFilter, ProbesOnlyTheAdaptersItNames) {
    SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES();
    SimulatorProcess simulator({"--bind", "127.0.3.255", "--name", "USB", "--count", "2"});
    FixedNetworkAdapters adapters({loopback, {"Vandor VRX USB", "127.0.3.1", "255.255.255.0"}});
    ZenkDeviceManager manager(adapters, {simulator.port()});

    manager.discover_devices(GetParam().filter, GetParam().stop_at_first, false);

    EXPECT_EQ(names(manager), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiscoveryFilter,
    ::testing::Values(FilterCase{{}, false, {"USB", "USB"}},
                      FilterCase{{"nothing", "VRX USB"}, false, {"USB", "USB"}},
                      FilterCase{{"vandor"}, false, {}},  // case-sensitive
                      FilterCase{{"Loopback"}, false, {}},
                      FilterCase{{"Vandor"}, true, {"USB"}},  // the first device ends the run
                      FilterCase{{}, true, {}}));  // the first adapter probed ends it, found or not

TEST(Discovery, TellsItsObserverWhatEachAdapterGotWithoutChangingTheRun) {
    SimulatorProcess simulator = SimulatorProcess::with_scanners(R"([
        {"name": "A", "copies": 3}, {"name": "bad", "fault": "wrong_magic"}, {"name": "B"}
    ])");
    FixedNetworkAdapters adapters({{"Other adapter", "127.0.3.1", "255.255.255.0"}, loopback});
    ZenkDeviceManager manager(adapters, {simulator.port()});
    RecordingObserver observer;
    manager.set_observer(&observer);

    manager.discover_devices({"Loopback"}, false, false);

    EXPECT_EQ(names(manager), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(ids(manager), (std::vector<std::uint32_t>{0, 3}));
    EXPECT_EQ(
        observer.events,
        (std::vector<std::string>{"filtered out Other adapter",
                                  "probed Loopback test adapter 3 times at 127.0.0.255: 15 3 10"}));

    FixedNetworkAdapters failing;
    ZenkDeviceManager without_adapters(failing);
    without_adapters.set_observer(&observer);
    without_adapters.discover_devices({}, false, false);
    EXPECT_EQ(observer.events.back(), "unavailable");
}

TEST(RequestDestinations, AreThe24BroadcastAndForAnotherMaskTheSubnetBroadcast) {
    struct Case {
        const char* address;
        const char* mask;
        bool all_networks;
        std::vector<std::string> destinations;
    };
    const Case cases[] = {
        {"192.168.10.33", "255.255.255.0", false, {"192.168.10.255"}},
        {"192.168.10.33", "255.255.0.0", false, {"192.168.10.255", "192.168.255.255"}},
        {"10.79.0.1", "255.255.0.0", false, {"10.79.0.255", "10.79.255.255"}},
        {"10.1.2.3", "255.0.0.0", false, {"10.1.2.255", "10.255.255.255"}},
        {"10.0.1.5", "255.255.254.0", false, {"10.0.1.255"}},  // the same address once
        {"10.0.0.5", "255.255.254.0", false, {"10.0.0.255", "10.0.1.255"}},
        {"172.16.4.9", "255.255.255.252", false, {"172.16.4.255", "172.16.4.11"}},
        {"172.16.4.9", "255.255.255.255", false, {"172.16.4.255"}},  // a single address
        {"0.0.0.0", "0.0.0.0", false, {"0.0.0.255"}},  // no address: no 255.255.255.255
        {"10.79.0.1", "255.255.0.0", true, {"255.255.255.255"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> destinations;
        for (const std::uint32_t destination : Network::request_destinations(
                 ntohl(Network::address_from_text(c.address)),
                 ntohl(Network::address_from_text(c.mask)), c.all_networks)) {
            destinations.push_back(Network::dotted_address(htonl(destination)));
        }
        EXPECT_EQ(destinations, c.destinations) << c.address << "/" << c.mask;
    }
}

TEST(Discovery, SearchesTheWholeSubnetOfAWiderMaskAndListsADeviceAnsweringTwiceOnce) {
    SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES();
    // On loopback 127.0.255.255 is a local address like any other, so a simulator bound to it
    // stands for a scanner that only the subnet broadcast of 127.0.3.1/16 reaches.
    SimulatorProcess far_scanner({"--bind", "127.0.255.255", "--name", "FAR"});
    FixedNetworkAdapters wide({{"Plant network", "127.0.3.1", "255.255.0.0"}});
    ZenkDeviceManager manager(wide, {far_scanner.port()});
    RecordingObserver observer;
    manager.set_observer(&observer);

    manager.discover_devices({}, false, false);

    EXPECT_EQ(names(manager), std::vector<std::string>{"FAR"});
    EXPECT_EQ(observer.events,
              std::vector<std::string>{
                  "probed Plant network 3 times at 127.0.3.255 127.0.255.255: 3 0 2"});

    // A scanner listening on every address gets both requests and is listed once.
    SimulatorProcess near_scanner({"--name", "NEAR"});
    ZenkDeviceManager both(wide, {near_scanner.port()});
    both.discover_devices({}, false, false);
    EXPECT_EQ(names(both), std::vector<std::string>{"NEAR"});
}

TEST(Discovery, IsEmptyWhenTheAdapterQueryFails) {
    FixedNetworkAdapters failing;
    ZenkDeviceManager manager(failing);
    manager.discover_devices({}, false, false);
    EXPECT_TRUE(manager.devices().empty());
}

TEST(AdapterPresent, FindsANameAnywhereInADescriptionWithItsLetterCase) {
    const std::vector<std::string> installer_names{"Vandor", "VRX410n", "VRX USB"};
    struct Case {
        std::vector<std::string> descriptions;
        std::vector<std::string> names;
        bool present;
    };
    const Case cases[] = {
        {{"Ethernet", "Remote NDIS VRX USB Network Device #2"}, installer_names, true},
        {{"Ethernet", "vrx usb network"}, installer_names, false},
        {{"VRX410"}, installer_names, false},
        {{"VRX410n"}, installer_names, true},
        {{"Vandor"}, {}, false},
        {{}, installer_names, false},
    };
    for (const Case& c : cases) {
        std::vector<NetworkAdapter> list;
        for (const std::string& description : c.descriptions) {
            list.push_back({description, "10.0.0.1", "255.255.255.0"});
        }
        FixedNetworkAdapters adapters(list);
        ZenkDeviceManager manager(adapters);
        EXPECT_EQ(manager.adapter_present(c.names), c.present)
            << (c.descriptions.empty() ? "(no adapter)" : c.descriptions.back());
    }
    FixedNetworkAdapters failing;
    EXPECT_FALSE(ZenkDeviceManager(failing).adapter_present(installer_names));
}

TEST(ZenkDeviceManagerInstance, IsTheMostRecentlyConstructedManager) {
    FixedNetworkAdapters adapters(std::vector<NetworkAdapter>{});
    ZenkDeviceManager first(adapters);
    {
        ZenkDeviceManager second(adapters);
        EXPECT_EQ(&ZenkDeviceManager::instance(), &second);
    }
    // With the current one gone a new one is built; it has no adapters to probe.
    ZenkDeviceManager& built = ZenkDeviceManager::instance();
    EXPECT_NE(&built, &first);
    EXPECT_EQ(&ZenkDeviceManager::instance(), &built);
    built.discover_devices({}, false, false);
    EXPECT_TRUE(built.devices().empty());
}

}  // namespace

namespace {

TEST(ProbeAddresses, AreAskedAfterTheAdaptersAlsoWithoutAnAdapterListEachDeviceListedOnce) {
    SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES();
    SimulatorProcess simulator = SimulatorProcess::with_scanners(
        R"([{"name": "A", "source": "127.0.1.1"}, {"name": "B", "source": "127.0.1.2"}])");
    ASSERT_NE(simulator.port(), 0);
    const std::uint32_t to_simulator = Network::address_from_text("127.0.0.1");
    {
        // The broadcast finds both, the probe finds them again: duplicates.
        FixedNetworkAdapters adapters({loopback});
        ZenkDeviceManager manager(adapters, {simulator.port()});
        manager.set_probe_addresses({to_simulator});
        manager.discover_devices({}, false, false);
        EXPECT_EQ(names(manager), (std::vector<std::string>{"A", "B"}));
    }
    FixedNetworkAdapters unavailable;
    ZenkDeviceManager manager(unavailable, {simulator.port()});
    manager.discover_devices({}, false, false);
    EXPECT_EQ(names(manager), std::vector<std::string>{});
    struct ListedCounts : Network::DiscoveryObserver {
        void addresses_probed(const ProbeListCounts& counts) override { seen = counts; }
        ProbeListCounts seen;
    } observer;
    manager.set_observer(&observer);
    manager.set_probe_addresses({to_simulator, to_simulator});
    manager.discover_devices({}, false, false);
    EXPECT_EQ(names(manager), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(ids(manager), (std::vector<std::uint32_t>{0, 1}));
    // Each listed address is asked as often as the settings have it; every answer beyond the
    // first two is a duplicate.
    const int requests = Network::DiscoverySettings{}.requests;
    EXPECT_EQ(observer.seen.listed, 2u);
    EXPECT_EQ(observer.seen.sent, 2u);
    EXPECT_EQ(observer.seen.replies.requests, requests);
    EXPECT_EQ(observer.seen.replies.datagrams, 2 * 2 * requests);
    EXPECT_EQ(observer.seen.replies.duplicates, 2 * 2 * requests - 2);
}

}  // namespace
