// Probing listed addresses against zenk_simulator on loopback, where every 127.x.y.z address is
// this host's own: no adapter is probed, so nothing is broadcast.
//
// TwentyBitNetwork/N: one run probing 127.1.0.0/20 (4094 host addresses), each address asked N
// times (the discovery's default 3, and 1), where 1000 scanners answer from 127.1.0.1 onwards,
// each only at its own address. Counters:
//   devices     records listed (all 1000 expected, none lost)
//   run_s       the run's time
//   paced_s     what the pace takes (N times 4094 requests, one a millisecond) plus the 500 ms
//               wait; run_s should exceed it by little

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "network/probe_addresses.h"
#include "network/zenk_device_manager.h"
#include "tests/fakes/fixed_network_adapters.h"
#include "tests/network/simulator_process.h"

namespace {

using Clock = std::chrono::steady_clock;

void TwentyBitNetwork(benchmark::State& state) {
    SimulatorProcess simulator(
        {"--count", "1000", "--source-base", "127.1.0.1", "--own-address-only"});
    platform::FixedNetworkAdapters no_adapters(std::vector<platform::NetworkAdapter>{});
    Network::DiscoverySettings settings;
    settings.port = simulator.port();
    settings.requests = static_cast<int>(state.range(0));
    Network::ZenkDeviceManager manager(no_adapters, settings);
    std::string error;
    const auto addresses = Network::parse_probe_addresses("127.1.0.0/20", error);
    manager.set_probe_addresses(*addresses);
    double devices = 0, seconds = 0, runs = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        manager.discover_devices({}, false, false);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        devices += static_cast<double>(manager.devices().size());
        ++runs;
    }
    state.counters["devices"] = devices / runs;
    state.counters["run_s"] = seconds / runs;
    state.counters["paced_s"] =
        static_cast<double>(addresses->size() * static_cast<std::size_t>(state.range(0))) / 1000.0 +
        0.5;
}
BENCHMARK(TwentyBitNetwork)
    ->Arg(Network::DiscoverySettings::default_discovery_requests)
    ->Arg(1)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
