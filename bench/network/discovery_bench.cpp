// Discovery against zenk_simulator on loopback, standing in for many scanners at once.
//
// ThousandScanners: one discovery of 1000 scanners answering from 127.0.1.1 onwards. Counters:
//   devices   records listed (all 1000 expected, none lost)
//   burst_ms  time from the request to the last of the 1000 replies, taken on a plain socket
//   tail_ms   run time minus burst: how long the run goes on after the last reply to the first
//             request (the two repeats 150 ms apart, the 500 ms wait after the last, and the
//             end of the run: about 800 ms)
// DistinctDevices: 1000 and 10 000 distinct scanners, asked three times; per_device_us is the
// run's time beyond the requests' 300 ms and the final 500 ms wait, per device listed. It stays flat when finding duplicates costs the
// same for every record.
// LossyThousand/requests: 1000 scanners, each deaf to 10 % of the requests and losing 10 % of
// its replies, asked 1, 3 or 5 times. Counters:
//   devices     records listed, mean over the runs
//   all_listed  share of the runs that listed all 1000
// Adapters/adapters/requests: 1 to 8 loopback adapters 127.0.N.1, each with 10 scanners of its
// own behind its /24 broadcast address, probed at once. Counters:
//   devices     records listed (10 per adapter expected)
//   sequential  1 when list and ids equal those of probing the adapters one after another
//               (each adapter alone, the lists joined, the ids moved on by the records built
//               before), else 0

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "network/ipv4_text.h"
#include "network/probe_run.h"
#include "network/udp_socket.h"
#include "network/zenk_device_manager.h"
#include "tests/fakes/fixed_network_adapters.h"
#include "tests/network/simulator_process.h"

namespace {

using Clock = std::chrono::steady_clock;

const platform::NetworkAdapter loopback{"Loopback", "127.0.0.1", "255.255.255.0"};

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Time from a request to the last of `expected` replies, on a socket set up as the
// discovery's.
Clock::duration burst_time(std::uint16_t port, int expected) {
    std::optional<Network::UdpSocket> socket = Network::UdpSocket::open();
    socket->set_receive_buffer(Network::receive_buffer_bytes);
    const Clock::time_point start = Clock::now();
    socket->send_to(Network::build_discovery_request(), Network::address_from_text("127.0.0.1"),
                    port);
    std::array<std::uint8_t, 513> buffer{};
    Clock::time_point last = start;
    for (int received = 0;
         received < expected && socket->wait_readable(std::chrono::milliseconds(500));) {
        if (socket->receive(buffer)) {
            ++received;
            last = Clock::now();
        }
    }
    return last - start;
}

void ThousandScanners(benchmark::State& state) {
    SimulatorProcess simulator({"--count", "1000", "--source-base", "127.0.1.1"});
    platform::FixedNetworkAdapters adapters({loopback});
    Network::ZenkDeviceManager manager(adapters, {simulator.port()});
    double devices = 0, burst = 0, tail = 0, runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Clock::duration burst_once = burst_time(simulator.port(), 1000);
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        manager.discover_devices({}, false, false);
        const Clock::duration run = Clock::now() - start;
        devices += static_cast<double>(manager.devices().size());
        burst += milliseconds(burst_once);
        tail += milliseconds(run - burst_once);
        ++runs;
    }
    state.counters["devices"] = devices / runs;
    state.counters["burst_ms"] = burst / runs;
    state.counters["tail_ms"] = tail / runs;
}
BENCHMARK(ThousandScanners)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void DistinctDevices(benchmark::State& state) {
    const auto count = state.range(0);
    SimulatorProcess simulator({"--count", std::to_string(count), "--source-base", "127.0.1.1"});
    platform::FixedNetworkAdapters adapters({loopback});
    Network::ZenkDeviceManager manager(adapters, {simulator.port()});
    double devices = 0, beyond_wait = 0, runs = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        manager.discover_devices({}, false, false);
        const Clock::duration run = Clock::now() - start;
        devices += static_cast<double>(manager.devices().size());
        beyond_wait += milliseconds(run) - 800;
        ++runs;
    }
    state.counters["devices"] = devices / runs;
    state.counters["per_device_us"] = 1000 * beyond_wait / devices;
}
BENCHMARK(DistinctDevices)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace

namespace {

Network::DiscoverySettings asking(std::uint16_t port, int requests) {
    Network::DiscoverySettings settings{port};
    settings.requests = requests;
    return settings;
}

void LossyThousand(benchmark::State& state) {
    const int requests = static_cast<int>(state.range(0));
    SimulatorProcess simulator({"--count", "1000", "--loss", "10", "--seed", "1"});
    platform::FixedNetworkAdapters adapters({loopback});
    Network::ZenkDeviceManager manager(adapters, asking(simulator.port(), requests));
    double devices = 0, all_listed = 0, runs = 0;
    for (auto _ : state) {
        manager.discover_devices({}, false, false);
        devices += static_cast<double>(manager.devices().size());
        all_listed += manager.devices().size() == 1000 ? 1 : 0;
        ++runs;
    }
    state.counters["devices"] = devices / runs;
    state.counters["all_listed"] = all_listed / runs;
}
BENCHMARK(LossyThousand)
    ->ArgName("requests")
    ->Arg(1)
    ->Arg(3)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

// Counts the records each probed adapter built: its accepted replies.
class BuiltRecords final : public Network::DiscoveryObserver {
  public:
    std::uint32_t built = 0;
    void adapter_probed(const platform::NetworkAdapter&, const std::vector<std::uint32_t>&,
                        const Network::ProbeCounts& counts) override {
        built += static_cast<std::uint32_t>(counts.datagrams - counts.malformed);
    }
};

using ListedDevice = std::tuple<std::uint32_t, std::string, std::string, std::uint32_t>;

std::vector<ListedDevice> listed(const Network::ZenkDeviceManager& manager,
                                 std::uint32_t first_id = 0) {
    std::vector<ListedDevice> list;
    for (const Network::ZenkDevice& device : manager.devices()) {
        list.emplace_back(first_id + device.id, device.serial_no, device.adapter.description,
                          device.ip_address);
    }
    return list;
}

void Adapters(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int requests = static_cast<int>(state.range(1));
    std::vector<SimulatorProcess> simulators;
    std::vector<platform::NetworkAdapter> list;
    std::string port = "0";
    for (int n = 0; n < count; ++n) {
        const std::string network = "127.0." + std::to_string(20 + n) + ".";
        simulators.emplace_back(std::vector<std::string>{"--bind", network + "255", "--port", port,
                                                         "--count", "10", "--serial-no",
                                                         "A" + std::to_string(n) + "-"});
        port = std::to_string(simulators.front().port());
        list.push_back({"adapter " + std::to_string(n), network + "1", "255.255.255.0"});
    }
    const std::uint16_t port_number = simulators.front().port();

    // The list of probing one adapter after another.
    std::vector<ListedDevice> sequential;
    BuiltRecords before;
    for (const platform::NetworkAdapter& adapter : list) {
        platform::FixedNetworkAdapters one({adapter});
        Network::ZenkDeviceManager alone(one, asking(port_number, requests));
        BuiltRecords built;
        alone.set_observer(&built);
        alone.discover_devices({}, false, false);
        for (const ListedDevice& device : listed(alone, before.built)) {
            sequential.push_back(device);
        }
        before.built += built.built;
    }

    platform::FixedNetworkAdapters adapters(list);
    Network::ZenkDeviceManager manager(adapters, asking(port_number, requests));
    double devices = 0, same = 0, runs = 0;
    for (auto _ : state) {
        manager.discover_devices({}, false, false);
        devices += static_cast<double>(manager.devices().size());
        same += listed(manager) == sequential ? 1 : 0;
        ++runs;
    }
    state.counters["devices"] = devices / runs;
    state.counters["sequential"] = same / runs;
}
BENCHMARK(Adapters)
    ->ArgNames({"adapters", "requests"})
    ->ArgsProduct({{1, 2, 4, 8}, {1, 3}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace
