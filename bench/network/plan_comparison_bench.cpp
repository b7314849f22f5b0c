// Comparing a line with its plan.
//
// TenThousand: 10 000 found devices against a plan of 10 000, where every tenth device has moved,
// every tenth is missing and replaced by an unexpected one; the target is 50 ms at most.

#include <benchmark/benchmark.h>

#include <deque>
#include <string>
#include <vector>

#include "network/plan_comparison.h"

namespace {

void TenThousand(benchmark::State& state) {
    constexpr std::uint32_t count = 10000;
    std::vector<Network::PlannedDevice> plan;
    std::deque<Network::ZenkDevice> found;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t address = 0x0A000000u + i;  // byte order does not matter here
        plan.push_back({i + 2, "Scanner " + std::to_string(i), "SN" + std::to_string(i),
                        "V 3.12.45", address});
        Network::DeviceValues values;
        values.name = "Scanner " + std::to_string(i);
        values.serial_no = "SN" + std::to_string(i % 10 == 3 ? i + count : i);
        values.version = "V 3.12.45";
        values.ip_address = i % 10 == 7 ? address + count : address;
        found.emplace_back(i, values);
    }
    std::size_t differing = 0;
    for (auto _ : state) {
        const Network::PlanComparison comparison = Network::compare_with_plan(plan, found);
        differing = comparison.devices.size() - comparison.count(Network::PlanStatus::as_planned);
        benchmark::DoNotOptimize(differing);
    }
    state.counters["differing"] = static_cast<double>(differing);
}
BENCHMARK(TenThousand)->Unit(benchmark::kMillisecond);

}  // namespace
