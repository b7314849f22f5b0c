// The simulator's scanner file: what is not a small regular file, and numbers outside the
// command line's ranges, end it with its file-error status and the reason; long delays give way
// to --duration and to SIGTERM.

#include <arpa/inet.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "network/discovery_datagrams.h"
#include "network/udp_socket.h"
#include "tests/network/simulator_process.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::chrono_literals;

constexpr int file_error = 2;

// The simulator with the scanner file, bounded in time so that a file it blocks on fails the
// test instead of hanging it.
ProgramRun simulator_with(const std::filesystem::path& config) {
    return run_program("timeout", {"20", ZENK_SIMULATOR_PATH, "--port", "0", "--duration", "10",
                                   "--config", config.string()});
}

void send_request(std::uint16_t port) {
    std::optional<Network::UdpSocket> socket = Network::UdpSocket::open();
    ASSERT_TRUE(socket);
    const Network::DiscoveryDatagram request = Network::build_discovery_request();
    ASSERT_TRUE(socket->send_to(request, htonl(INADDR_LOOPBACK), port));
}

}  // namespace

TEST(SimulatorConfig, AnythingButASmallRegularFileIsRefusedWithTheReason) {
    TempFolder folder;
    const auto fifo = folder.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto oversize = folder.write("oversize.json", "[]");
    std::filesystem::resize_file(oversize, 17 * 1024 * 1024);
    const struct {
        std::filesystem::path config;
        std::string reason;
    } cases[] = {
        {fifo, "Not a plain file"},
        {"/dev/zero", "Not a plain file"},
        {folder.path(), "Is a directory"},
        {oversize, "File too large"},
        {folder.path() / "missing", "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        const ProgramRun run = simulator_with(c.config);
        EXPECT_EQ(run.exit_code, file_error);
        EXPECT_NE(run.err.find(c.config.string() + ": " + c.reason), std::string::npos) << run.err;
    }
}

TEST(SimulatorConfig, NumbersOutsideTheCommandLinesRangesAreRefused) {
    const struct {
        std::string scanner;
        std::string reason;
    } cases[] = {
        {R"("copies": 2000000000)", "copies: '2000000000' is out of range"},
        {R"("delay_ms": 2000000000)", "delay_ms: '2000000000' is out of range"},
        {R"("delay_ms": -1)", "delay_ms: '-1' is out of range"},
        {R"("copies": 1.5)", "copies: '1.5' is not a number"},
        {R"("services": "web")", "services: 'web' is not a number"},
        {R"("version_number": 5000000000)", "version_number: '5000000000' is out of range"},
        {R"("loss": 101)", "loss: '101' is out of range (0 to 100)"},
        {R"("answered_requests": [2, 0])", "answered_requests: '0' is out of range"},
        {R"("answered_requests": 3)", "answered_requests is no array of request numbers"},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scanner);
        const auto config = folder.write("scanners.json", "[{" + c.scanner + "}]");
        const ProgramRun run = simulator_with(config);
        EXPECT_EQ(run.exit_code, file_error);
        EXPECT_NE(run.err.find("scanner 1: " + c.reason), std::string::npos) << run.err;
    }
    const auto largest = folder.write("scanners.json", R"([{"copies": 1000000,
        "delay_ms": 3600000, "services": 4294967295, "version_number": 0}])");
    SimulatorProcess simulator({"--config", largest.string(), "--requests", "1"});
    EXPECT_NE(simulator.port(), 0);
}

TEST(SimulatorConfig, AFileThatIsNoScannerListIsRefusedWithWhereAndWhy) {
    TempFolder folder;
    const struct {
        std::string contents;
        std::string reason;
    } cases[] = {
        {"[{\"name\": x}]", "parse error at line 1, column 11"},
        {"5", "not an array or an object"},
        {"[1]", "scanner 1: not an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const auto config = folder.write("scanners.json", c.contents);
        const ProgramRun run = simulator_with(config);
        EXPECT_EQ(run.exit_code, file_error);
        EXPECT_NE(run.err.find(config.string() + ": " + c.reason), std::string::npos) << run.err;
    }
    // The parser quotes what it read; a file's control bytes reach the terminal as '?'.
    const auto junk = folder.write("scanners.json",
                                   "4\x9b"
                                   "2J");
    const ProgramRun run = simulator_with(junk);
    EXPECT_EQ(run.exit_code, file_error);
    EXPECT_EQ(run.err.find('\x9b'), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("'4?"), std::string::npos) << run.err;
}

// A reply due only in half a minute: the run ends at its --duration, or at once on SIGTERM,
// instead of sleeping on.
TEST(SimulatorConfig, AWaitingReplyGivesWayToTheDurationAndToSigterm) {
    const std::string slow = R"([{"delay_ms": 30000}])";
    SimulatorProcess timed = SimulatorProcess::with_scanners(slow, {"--duration", "1"});
    ASSERT_NE(timed.port(), 0);
    send_request(timed.port());
    EXPECT_TRUE(timed.ends_within(10s));

    SimulatorProcess stopped = SimulatorProcess::with_scanners(slow);
    ASSERT_NE(stopped.port(), 0);
    send_request(stopped.port());
    ::usleep(200000);  // the request is read and the reply's wait has begun
    const auto before = std::chrono::steady_clock::now();
    stopped.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 10s);
}
