// Discovery against zenk_simulator on loopback, standing in for many scanners at once.
//
// ThousandScanners: one discovery of 1000 scanners answering from 127.0.1.1 onwards. Counters:
//   devices   records listed (all 1000 expected, none lost)
//   burst_ms  time from the request to the last of the 1000 replies, taken on a plain socket
//   tail_ms   run time minus burst: how long the run goes on after the last reply (the 500 ms
//             wait and the end of the run)
// DistinctDevices: 1000 and 10 000 distinct scanners; per_device_us is the run's time beyond
// the final 500 ms wait, per device listed. It stays flat when finding duplicates costs the
// same for every record.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>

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
        beyond_wait += milliseconds(run) - 500;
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
