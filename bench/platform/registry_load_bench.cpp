// Loading a registry root from its file: one load per read, as the programs do at start. A file
// of 100 000 values (about 2.8 MB here) should load well under 0.5 s, and the time should grow
// about in proportion to the file, not with its square. Files beyond the readers' bound of
// 16 MiB (about 600 000 such values) are refused unread.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/file_registry.h"

namespace {

using platform::FileRegistry;
using platform::RegistryRoot;

// A root folder whose file holds `count` values, spread over keys of `per_key` values each.
class RegistryFolder {
  public:
    RegistryFolder(int count, int per_key)
        : folder_(std::filesystem::temp_directory_path() /
                  ("registry_load_bench_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        std::ofstream file(folder_ / "registry.reg", std::ios::binary);
        file << "Windows Registry Editor Version 5.00\n";
        for (int i = 0; i < count; ++i) {
            if (i % per_key == 0) {
                file << "\n[HKEY_CURRENT_USER\\Software\\Vandor\\Key" << i / per_key << "]\n";
            }
            file << "\"value" << i << "\"=dword:0000" << 1000 + i % 9000 << "\n";
        }
        bytes_ = static_cast<double>(file.tellp());
    }
    ~RegistryFolder() { std::filesystem::remove_all(folder_); }
    RegistryFolder(const RegistryFolder&) = delete;
    RegistryFolder& operator=(const RegistryFolder&) = delete;

    const std::filesystem::path& path() const { return folder_; }
    double bytes() const { return bytes_; }

  private:
    std::filesystem::path folder_;
    double bytes_ = 0;
};

// One key of many values: the values are found by name while loading.
void BM_LoadRootOfManyValues(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const RegistryFolder folder(count, count);
    FileRegistry registry(folder.path(), folder.path());
    const std::string last = "VALUE" + std::to_string(count - 1);  // names ignore letter case
    for (auto _ : state) {
        const auto value =
            registry.read_value(RegistryRoot::current_user, "Software\\Vandor\\Key0", last);
        if (!value) {
            state.SkipWithError("the last value was not found");
        }
        benchmark::DoNotOptimize(value);
    }
    state.counters["file MB"] = folder.bytes() / 1e6;
}
BENCHMARK(BM_LoadRootOfManyValues)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(500'000)
    ->Unit(benchmark::kMillisecond);

// One value per key: the keys are found by path while loading.
void BM_LoadRootOfManyKeys(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const RegistryFolder folder(count, 1);
    FileRegistry registry(folder.path(), folder.path());
    const std::string last_key = "software\\vandor\\key" + std::to_string(count - 1);
    for (auto _ : state) {
        const auto value = registry.read_value(RegistryRoot::current_user, last_key,
                                               "value" + std::to_string(count - 1));
        if (!value) {
            state.SkipWithError("the last key's value was not found");
        }
        benchmark::DoNotOptimize(value);
    }
    state.counters["file MB"] = folder.bytes() / 1e6;
}
BENCHMARK(BM_LoadRootOfManyKeys)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
