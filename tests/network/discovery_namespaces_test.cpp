#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "support/command_line_convention.h"
#include "tests/network/simulator_process.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

// zenk_discover with the real adapter list inside a namespace "d", zenk_simulator in a
// namespace "s", linked by two veth pairs:
//   a: d 10.20.30.1/16, alias "Vandor VRX410n test"  <->  s 10.20.30.2/24
//   b: d 10.40.50.1/24                                <->  s 10.40.50.2/24
// The /16 side probes 10.20.30.255, which for it is a plain address on its own network; a
// permanent neighbour entry sends that address to the link's broadcast MAC address, the way
// a /24 peer sees it. The simulator side, being /24, takes only 10.20.30.255 as broadcast and
// drops the /16 broadcast 10.20.255.255, which the /16 side probes as well. The default route for
// 255.255.255.255 is link a. Needs root; the namespaces are removed after every test.

namespace {

struct CommandResult {
    int status = -1;
    std::string output;
};

CommandResult run(const std::string& command) {
    CommandResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 4096> chunk{};
    while (std::fgets(chunk.data(), chunk.size(), pipe) != nullptr) {
        result.output += chunk.data();
    }
    result.status = pclose(pipe);
    return result;
}

// The "ip_address" values of zenk_discover's JSON output, in order.
std::vector<std::string> addresses(const std::string& json) {
    std::vector<std::string> found;
    const std::string key = "\"ip_address\": \"";
    for (std::size_t at = json.find(key); at != std::string::npos; at = json.find(key, at)) {
        at += key.size();
        found.push_back(json.substr(at, json.find('"', at) - at));
    }
    return found;
}

// Removes the namespaces of test runs that were killed before they could clean up: their
// names carry the pid of a process that no longer exists.
void remove_stale_namespaces() {
    std::istringstream list(run("ip netns list").output);
    for (std::string line; std::getline(list, line);) {
        const std::string name = line.substr(0, line.find(' '));
        for (const std::string prefix : {"vdr-sim-", "vdr-disc-", "vdr-rt-"}) {
            if (name.rfind(prefix, 0) == 0) {
                const pid_t owner = std::atoi(name.c_str() + prefix.size());
                if (owner > 0 && kill(owner, 0) != 0 && errno == ESRCH) {
                    run("ip netns del " + name);
                }
            }
        }
    }
}

class DiscoveryInNamespaces : public ::testing::Test {
  protected:
    void SetUp() override {
        if (geteuid() != 0) {
            GTEST_SKIP() << "creating network namespaces needs root";
        }
        remove_stale_namespaces();
        static int count = 0;
        const std::string tag = std::to_string(getpid()) + "x" + std::to_string(count++);
        sim_ = "vdr-sim-" + tag;
        disc_ = "vdr-disc-" + tag;
        a_ = "va" + tag;  // veth names of at most 15 bytes
        b_ = "vb" + tag;
        const std::string &a = a_, &b = b_;
        // Root in a container may still lack the right to make namespaces: that is a
        // machine without the facility, not a fault of the discovery.
        const CommandResult first = run("ip netns add " + sim_);
        if (first.status != 0 &&
            (first.output.find("Operation not permitted") != std::string::npos ||
             first.output.find("Permission denied") != std::string::npos)) {
            sim_.clear();
            GTEST_SKIP() << "this machine does not allow network namespaces: " << first.output;
        }
        ASSERT_EQ(first.status, 0) << first.output;
        const CommandResult second = run("ip netns add " + disc_);
        ASSERT_EQ(second.status, 0) << second.output;
        ASSERT_NO_FATAL_FAILURE(
            add_link(a, "10.20.30.1/16", "10.20.30.2/24", "Vandor VRX410n test"));
        ASSERT_NO_FATAL_FAILURE(add_link(b, "10.40.50.1/24", "10.40.50.2/24"));
        run_all({"ip -n " + disc_ + " neigh add 10.20.30.255 lladdr ff:ff:ff:ff:ff:ff dev " + a +
                     "d nud permanent",
                 "ip -n " + disc_ + " route add default dev " + a + "d"});
    }

    // Runs the commands in order; each must succeed.
    static void run_all(const std::vector<std::string>& commands) {
        for (const std::string& command : commands) {
            const CommandResult result = run(command);
            ASSERT_EQ(result.status, 0) << command << ": " << result.output;
        }
    }

    // Links d and s by the veth pair NAMEd / NAMEs, each end with its address (none when empty)
    // and up; the d end gets the alias when one is given.
    void add_link(const std::string& name, const std::string& d_address,
                  const std::string& s_address, const std::string& alias = "") {
        std::vector<std::string> commands{"ip link add " + name + "d netns " + disc_ +
                                          " type veth peer name " + name + "s netns " + sim_};
        if (!alias.empty()) {
            commands.push_back("ip -n " + disc_ + " link set dev " + name + "d alias '" + alias +
                               "'");
        }
        for (const auto& [space, end, address] :
             {std::tuple{disc_, name + "d", d_address}, std::tuple{sim_, name + "s", s_address}}) {
            if (!address.empty()) {
                commands.push_back("ip -n " + space + " addr add " + address + " dev " + end);
            }
            commands.push_back("ip -n " + space + " link set " + end + " up");
        }
        run_all(commands);
    }

    void TearDown() override {
        if (!sim_.empty()) {
            run("ip netns del " + sim_);
            run("ip netns del " + disc_);
        }
        if (!router_.empty()) {
            run("ip netns del " + router_);
        }
    }

    // A router namespace between d and a second subnet of s, which d reaches only through it:
    //   r: d 10.70.0.1/24 <-> router 10.70.0.2/24,  q: router 10.71.0.1/24 <-> s 10.71.0.2/24
    void add_routed_subnet() {
        router_ = "vdr-rt-" + disc_.substr(std::string("vdr-disc-").size());
        const std::string r = "vr" + a_.substr(2), q = "vq" + a_.substr(2);
        run_all({"ip netns add " + router_,
                 "ip link add " + r + "d netns " + disc_ + " type veth peer name " + r +
                     "r netns " + router_,
                 "ip link add " + q + "r netns " + router_ + " type veth peer name " + q +
                     "s netns " + sim_,
                 "ip -n " + disc_ + " addr add 10.70.0.1/24 dev " + r + "d",
                 "ip -n " + router_ + " addr add 10.70.0.2/24 dev " + r + "r",
                 "ip -n " + router_ + " addr add 10.71.0.1/24 dev " + q + "r",
                 "ip -n " + sim_ + " addr add 10.71.0.2/24 dev " + q + "s",
                 "ip -n " + disc_ + " link set " + r + "d up",
                 "ip -n " + router_ + " link set " + r + "r up",
                 "ip -n " + router_ + " link set " + q + "r up",
                 "ip -n " + sim_ + " link set " + q + "s up",
                 "ip netns exec " + router_ + " sysctl -q -w net.ipv4.ip_forward=1",
                 "ip -n " + disc_ + " route add 10.71.0.0/24 via 10.70.0.2",
                 "ip -n " + sim_ + " route add 10.70.0.0/24 via 10.71.0.1"});
    }

    SimulatorProcess simulator(std::vector<std::string> arguments) {
        return SimulatorProcess(arguments, {"ip", "netns", "exec", sim_});
    }

    // zenk_discover --json inside namespace d.
    ProgramRun discover_run(const SimulatorProcess& simulator,
                            const std::vector<std::string>& options) {
        std::vector<std::string> arguments = {"netns",
                                              "exec",
                                              disc_,
                                              ZENK_DISCOVER_PATH,
                                              "--json",
                                              "--port",
                                              std::to_string(simulator.port())};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return run_program("ip", arguments);
    }
    // Its JSON output, from a run that probed an adapter.
    std::string discover(const SimulatorProcess& simulator,
                         const std::vector<std::string>& options) {
        const ProgramRun result = discover_run(simulator, options);
        EXPECT_EQ(result.exit_code, 0) << result.err;
        return result.out;
    }

    std::string sim_, disc_;
    std::string router_;  // when a routed subnet was added
    std::string a_, b_;   // the veth pairs, "d" and "s" appended for their two ends
};

TEST_F(DiscoveryInNamespaces, ProbesEveryAdapterInInterfaceOrder) {
    SimulatorProcess scanner = simulator({});
    ASSERT_NE(scanner.port(), 0);
    EXPECT_EQ(addresses(discover(scanner, {})),
              (std::vector<std::string>{"10.20.30.2", "10.40.50.2"}));
}

TEST_F(DiscoveryInNamespaces, FilterMatchesTheInterfaceAlias) {
    SimulatorProcess scanner = simulator({});
    ASSERT_NE(scanner.port(), 0);
    EXPECT_EQ(addresses(discover(scanner, {"--filter", "VRX410n"})),
              (std::vector<std::string>{"10.20.30.2"}));

    // No adapter to probe is a failure that says why, not an empty list.
    const ProgramRun none = discover_run(scanner, {"--filter", "NoSuchAdapter"});
    EXPECT_EQ(none.exit_code, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "zenk_discover: no network adapter matches the filter\n");

    // A filter text without --filter is refused, not taken as a request to probe everything.
    const ProgramRun stray = discover_run(scanner, {"VRX410n"});
    EXPECT_EQ(stray.exit_code, wrong_arguments_status) << stray.err;
    EXPECT_EQ(addresses(stray.out), std::vector<std::string>{}) << stray.out;
}

TEST_F(DiscoveryInNamespaces, VerboseTellsWhatEachAdapterGot) {
    SimulatorProcess scanner = SimulatorProcess::with_scanners(
        R"([{"name": "A", "copies": 2}, {"name": "bad", "fault": "short"}])", {},
        {"ip", "netns", "exec", sim_});
    ASSERT_NE(scanner.port(), 0);
    const ProgramRun run = discover_run(scanner, {"--verbose", "--filter", "VRX410n"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(addresses(run.out), (std::vector<std::string>{"10.20.30.2"}));
    const std::string port = std::to_string(scanner.port());
    EXPECT_EQ(run.err,
              "zenk_discover: probed 'Vandor VRX410n test' (10.20.30.1) 3 times at "
              "10.20.30.255:" +
                  port + " and 10.20.255.255:" + port +
                  ": 9 replies, 3 malformed, 5 duplicates\n"
                  "zenk_discover: skipped '" +
                  b_ +
                  "d' (10.40.50.1): its description "
                  "holds no filter text\n");

    // Asked once, as the designed discovery does.
    const ProgramRun once =
        discover_run(scanner, {"--verbose", "--filter", "VRX410n", "--requests", "1"});
    EXPECT_NE(once.err.find("(10.20.30.1) once at 10.20.30.255:" + port + " and 10.20.255.255:" +
                            port + ": 3 replies, 1 malformed, 1 duplicate\n"),
              std::string::npos)
        << once.err;
}

TEST_F(DiscoveryInNamespaces, ARequestThatCannotBeSentIsToldWithTheAdapterAndTheReason) {
    // Without a default route the limited broadcast has no way out.
    const CommandResult unrouted = run("ip -n " + disc_ + " route del default");
    ASSERT_EQ(unrouted.status, 0) << unrouted.output;
    SimulatorProcess scanner = simulator({});
    ASSERT_NE(scanner.port(), 0);
    const ProgramRun run = discover_run(scanner, {"--all", "--filter", "VRX410n"});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "zenk_discover: 'Vandor VRX410n test' (10.20.30.1): cannot send the request to "
              "255.255.255.255:" +
                  std::to_string(scanner.port()) +
                  ": Network is unreachable\n"
                  "zenk_discover: no adapter could be probed\n");
}

TEST_F(DiscoveryInNamespaces, ProbesASixteenBitNetworkAtItsTwentyFourBitBroadcast) {
    SimulatorProcess scanner = simulator({"--bind", "10.20.30.255"});
    ASSERT_NE(scanner.port(), 0);
    EXPECT_EQ(addresses(discover(scanner, {"--filter", "VRX410n"})),
              (std::vector<std::string>{"10.20.30.2"}));
}

TEST_F(DiscoveryInNamespaces, StopAtFirstGoesPastAnAdapterWhoseRequestCannotBeSent) {
    // Link a down takes its routes, the default one among them, so neither of its requests
    // (10.20.30.255 and 10.20.255.255) can be sent; only a probe whose receive loop ran ends
    // the run, so link b is probed next.
    const CommandResult down = run("ip -n " + disc_ + " link set " + a_ + "d down");
    ASSERT_EQ(down.status, 0) << down.output;
    SimulatorProcess scanner = simulator({});
    ASSERT_NE(scanner.port(), 0);
    EXPECT_EQ(addresses(discover(scanner, {"--stop-at-first"})),
              (std::vector<std::string>{"10.40.50.2"}));
}

TEST_F(DiscoveryInNamespaces, FindsAScannerElsewhereOnAWideNetworkAtItsSubnetBroadcast) {
    // A third link, c: d 10.79.0.1/16 <-> s 10.79.1.2/16. The /24 request 10.79.0.255 is a
    // plain address nobody answers for; only the subnet broadcast reaches the scanner.
    ASSERT_NO_FATAL_FAILURE(
        add_link("vc" + a_.substr(2), "10.79.0.1/16", "10.79.1.2/16", "Plant network"));
    SimulatorProcess scanner = simulator({});
    ASSERT_NE(scanner.port(), 0);
    const ProgramRun run = discover_run(scanner, {"--verbose", "--filter", "Plant network"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(addresses(run.out), std::vector<std::string>{"10.79.1.2"});
    const std::string port = std::to_string(scanner.port());
    EXPECT_NE(run.err.find("probed 'Plant network' (10.79.0.1) 3 times at 10.79.0.255:" + port +
                           " and 10.79.255.255:" + port + ": 3 replies,"),
              std::string::npos)
        << run.err;
}

TEST_F(DiscoveryInNamespaces, AnAdapterUpWithoutAddressIsListedAndSkippedAsAFailedSend) {
    const std::string e = "ve" + a_.substr(2);
    ASSERT_NO_FATAL_FAILURE(add_link(e, "", ""));
    SimulatorProcess scanner = simulator({});
    ASSERT_NE(scanner.port(), 0);
    const std::string port = std::to_string(scanner.port());
    // With a default route the system sends the request to 0.0.0.255 out on it, as to any
    // address; without one, the request cannot be sent and the adapter is skipped.
    const ProgramRun routed = discover_run(scanner, {"--verbose"});
    EXPECT_EQ(routed.exit_code, 0) << routed.err;
    EXPECT_EQ(addresses(routed.out), (std::vector<std::string>{"10.20.30.2", "10.40.50.2"}));
    EXPECT_NE(routed.err.find("probed '" + e + "d' (0.0.0.0) 3 times at 0.0.0.255:" + port +
                              ": 0 replies"),
              std::string::npos)
        << routed.err;

    const CommandResult unrouted = run("ip -n " + disc_ + " route del default");
    ASSERT_EQ(unrouted.status, 0) << unrouted.output;
    const ProgramRun skipped = discover_run(scanner, {"--verbose"});
    EXPECT_EQ(skipped.exit_code, 0) << skipped.err;
    EXPECT_EQ(addresses(skipped.out), (std::vector<std::string>{"10.20.30.2", "10.40.50.2"}));
    EXPECT_NE(skipped.err.find("'" + e + "d' (0.0.0.0): cannot send the request to 0.0.0.255:" +
                               port + ": Network is unreachable"),
              std::string::npos)
        << skipped.err;
}

TEST_F(DiscoveryInNamespaces, AllNetworksBroadcastsToTheLimitedBroadcastAddress) {
    SimulatorProcess scanner = simulator({"--bind", "255.255.255.255"});
    ASSERT_NE(scanner.port(), 0);
    EXPECT_EQ(addresses(discover(scanner, {"--filter", "VRX410n", "--all"})),
              (std::vector<std::string>{"10.20.30.2"}));
    EXPECT_EQ(addresses(discover(scanner, {"--filter", "VRX410n"})), std::vector<std::string>{});
}

}  // namespace

namespace {

TEST_F(DiscoveryInNamespaces, ProbeFindsAScannerBehindARouterThatNoBroadcastReaches) {
    ASSERT_NO_FATAL_FAILURE(add_routed_subnet());
    SimulatorProcess scanner = simulator({});
    ASSERT_NE(scanner.port(), 0);
    EXPECT_EQ(addresses(discover(scanner, {})),
              (std::vector<std::string>{"10.20.30.2", "10.40.50.2"}));
    // The network's listed addresses answer with the others, a scanner reached both ways once.
    EXPECT_EQ(addresses(discover(scanner, {"--probe", "10.71.0.0/29, 10.40.50.2"})),
              (std::vector<std::string>{"10.20.30.2", "10.40.50.2", "10.71.0.2"}));

    const ProgramRun malformed = discover_run(scanner, {"--probe", "10.71.0.2,10.71.0.0/16"});
    EXPECT_EQ(malformed.exit_code, wrong_arguments_status);
    EXPECT_EQ(malformed.out, "");
    EXPECT_NE(malformed.err.find("--probe: '10.71.0.0/16' has 65536 addresses; a network may "
                                 "have at most 4096 (/20)"),
              std::string::npos)
        << malformed.err;
}

// A fitter's hand-over: the saved list of a working line, then the line after one scanner was
// stopped, one moved to another address and one added.
TEST_F(DiscoveryInNamespaces, ExpectTellsWhatDiffersFromTheSavedListAndEndsFive) {
    run_all({"ip -n " + sim_ + " addr add 10.20.30.3/24 dev " + a_ + "s",
             "ip -n " + sim_ + " addr add 10.20.30.4/24 dev " + a_ + "s",
             "ip -n " + sim_ + " addr add 10.20.30.9/24 dev " + a_ + "s"});
    const std::string before =
        R"([{"name": "Infeed", "serial_no": "L1", "source": "10.20.30.2"},
            {"name": "Top", "serial_no": "L2", "source": "10.20.30.3"},
            {"name": "Outfeed", "serial_no": "L3", "source": "10.20.30.4"}])";
    const std::vector<std::string> sim_prefix{"ip", "netns", "exec", sim_};
    TempFolder folder;
    const std::string list = (folder.path() / "line.csv").string();
    {
        SimulatorProcess line = SimulatorProcess::with_scanners(before, {}, sim_prefix);
        ASSERT_NE(line.port(), 0);
        const ProgramRun saved =
            run_program("ip", {"netns", "exec", disc_, ZENK_DISCOVER_PATH, "--csv", "--filter",
                               "VRX410n", "--port", std::to_string(line.port())});
        ASSERT_EQ(saved.exit_code, 0) << saved.err;
        std::ofstream(list, std::ios::binary) << saved.out;
        EXPECT_EQ(discover_run(line, {"--filter", "VRX410n", "--expect", list}).exit_code, 0);
    }
    const std::string after =
        R"([{"name": "Top", "serial_no": "L2", "source": "10.20.30.9"},
            {"name": "Outfeed", "serial_no": "L3", "source": "10.20.30.4"},
            {"name": "Spare", "serial_no": "L9", "source": "10.20.30.3"}])";
    SimulatorProcess line = SimulatorProcess::with_scanners(after, {}, sim_prefix);
    ASSERT_NE(line.port(), 0);
    const ProgramRun compared =
        run_program("ip", {"netns", "exec", disc_, ZENK_DISCOVER_PATH, "--filter", "VRX410n",
                           "--expect", list, "--port", std::to_string(line.port())});
    EXPECT_EQ(compared.exit_code, 5) << compared.err;
    EXPECT_EQ(compared.out,
              "missing:     L1  Infeed   V 3.12.45  10.20.30.2\n"
              "moved:       L2  Top      V 3.12.45  10.20.30.9  (planned at 10.20.30.3)\n"
              "as planned:  L3  Outfeed  V 3.12.45  10.20.30.4\n"
              "unexpected:  L9  Spare    V 3.12.45  10.20.30.3\n"
              "3 planned, 3 found: 1 as planned, 1 moved, 1 missing, 1 unexpected; the line does "
              "not match the list\n");

    // A list that cannot serve is refused with its line and reason.
    std::ofstream(list, std::ios::binary) << "Name;Serial no.\nA;1\n";
    const ProgramRun refused = discover_run(line, {"--expect", list});
    EXPECT_EQ(refused.exit_code, 4);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "zenk_discover: " + list +
                               ": line 1: the columns are separated by semicolons, not by commas; "
                               "save the list as comma-separated values\n");
}

TEST_F(DiscoveryInNamespaces, WatchTellsAStoppedScannerWithinTwoPeriodsAndItsReturn) {
    // A fixed port, free in the test's own namespace, so that the scanner started again is
    // asked at the same one.
    const std::vector<std::string> scanner_options{"--port", "7000", "--serial-no", "W1"};
    std::optional<SimulatorProcess> scanner(simulator(scanner_options));
    ASSERT_NE(scanner->port(), 0);
    ProgramRun watched;
    std::thread watch([&] {
        watched = run_program(
            "ip", {"netns", "exec", disc_, ZENK_DISCOVER_PATH, "--watch", "1", "--duration", "9",
                   "--json", "--filter", "VRX410n", "--port", "7000"});
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    scanner.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));
    scanner.emplace(simulator(scanner_options));
    watch.join();
    EXPECT_EQ(watched.exit_code, 0) << watched.err;
    std::vector<std::string> events;
    std::istringstream lines(watched.out);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find("\"event\": \"") + 10;
        events.push_back(line.substr(at, line.find('"', at) - at));
        EXPECT_NE(line.find("\"serial_no\": \"W1\", \"version\": \"V 3.12.45\", \"ip_address\": "
                            "\"10.20.30.2\""),
                  std::string::npos)
            << line;
    }
    EXPECT_EQ(events, (std::vector<std::string>{"appeared", "disappeared", "appeared"}))
        << watched.out;
}

}  // namespace
