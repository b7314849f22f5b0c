// Peak memory and time of reading settings files that hold one ever longer run of digits (the
// scan frequency), each read in a child process of its own so that its peak is its own.
// Prints one line per file; the peak should not grow with the run. A file larger than the
// reader's bound (16 MiB) is refused unread.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "calc_model/settings_file.h"

namespace {

void write_settings_with_digits(const std::filesystem::path& path, std::size_t digits) {
    std::ofstream file(path, std::ios::binary);
    file << "scanner type:\t2\r\nscan frequency:\t1";
    const std::string zeros(1 << 20, '0');
    for (std::size_t written = 1; written < digits; written += zeros.size()) {
        file.write(zeros.data(),
                   static_cast<std::streamsize>(std::min(zeros.size(), digits - written)));
    }
    file << "\r\nreading distance:\t0.45\r\ntransport speed:\t1.0\r\ncode info:\t0\t0.5\t0\r\n"
            "barcode label:\t20\t100\r\nread reliability:\t4\r\n"
            "scanners info:\t2\t45\t135\t90\t90\t90\r\nlow bar height opt:\t1\r\n"
            "scanners speed:\t0\t0\t0\t0\t0\r\nscanner line:\t1\r\nversion:\t3\r\n";
}

}  // namespace

int main() {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("settings_memory_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto path = folder / "settings.txt";
    std::printf("%12s  %14s  %10s  %s\n", "digits", "peak RSS (kB)", "time (ms)", "verdict");
    for (const std::size_t digits :
         {std::size_t{4}, std::size_t{1} << 20, std::size_t{10} << 20, std::size_t{100} << 20}) {
        write_settings_with_digits(path, digits);
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = ::fork();
        if (child == 0) {
            _exit(read_settings_file(path.string()).valid ? 0 : 1);
        }
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        std::printf("%12zu  %14ld  %10lld  %s\n", digits, usage.ru_maxrss,
                    static_cast<long long>(elapsed.count()),
                    WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "valid" : "refused");
    }
    std::filesystem::remove_all(folder);
    return 0;
}
