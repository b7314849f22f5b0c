// zenk_discover: the discovery from the command line.

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "network/device_plan.h"
#include "network/line_watch.h"
#include "network/plan_comparison.h"
#include "network/probe_addresses.h"
#include "network/zenk_device_manager.h"
#include "platform/local_time_text.h"
#ifdef _WIN32
#include "platform/win32/win32_network_adapters.h"
#else
#include "platform/linux_network_adapters.h"
#endif
#include "support/command_line_convention.h"
#include "tools/tool_command_line.h"
#include "tools/zenk_discover/device_listing.h"
#include "tools/zenk_discover/discovery_diagnostics.h"
#include "tools/zenk_discover/plan_report.h"
#include "tools/zenk_discover/watch_report.h"

namespace {

constexpr const char* program = "zenk_discover";

// Printed at the end of the help. The statuses named here must stay in step with the values
// returned by list_once(), watch() and main().
constexpr const char* exit_statuses =
    "Failures (an adapter list that cannot be read, a request that cannot be sent) are told on\n"
    "standard error.\n"
    "\n"
    "Commissioning a line: save the list of a line that works (--csv, or Save list in the\n"
    "device manager), or type one into a spreadsheet with the columns Name, Serial no. and\n"
    "IP address and save it as CSV. Then, after the line was changed:\n"
    "  zenk_discover --expect line3.csv --probe 10.60.0.0/24\n"
    "lists every device as planned, moved, changed, missing or unexpected and ends 0 only\n"
    "when the line matches the list; and while cables are moved,\n"
    "  zenk_discover --watch 2 --expect line3.csv\n"
    "prints a timestamped line whenever a scanner drops out, comes back or changes.\n"
    "\n"
    "Exit status: 0 at least one adapter (or listed address) was probed, whether or not a\n"
    "device answered, and with --expect the line matches the list; 1 wrong arguments, 2 no\n"
    "adapter could be probed, 4 the list of --expect cannot be used, 5 the line does not\n"
    "match the list (with --watch: in the last run).\n";

// A signal handler may portably write only a flag of this kind; volatile makes the loops in
// watch() read it afresh each time.
volatile std::sig_atomic_t stop_requested = 0;

// Sets the flag and nothing else, since output or allocation is not allowed in a handler. watch()
// looks at the flag between its steps.
void request_stop(int) {
    stop_requested = 1;
}

// What the command line asks of the runs.
struct Request {
    std::vector<std::string> filter;
    bool stop_at_first = false;
    bool all_networks = false;
    bool verbose = false;
    bool json = false;
    bool csv = false;
    // Empty without --expect; whether it is set decides between a listing and a comparison.
    std::optional<std::vector<Network::PlannedDevice>> plan;
};

// One discovery with its diagnostics; false when nothing could be probed.
bool discover(Network::ZenkDeviceManager& manager, const Request& request,
              const Network::DiscoverySettings& settings) {
    // Goes to standard error, so that standard output holds only the listing and can be piped as
    // JSON or CSV. A new object for each run starts the counters at zero.
    DiscoveryDiagnostics diagnostics(std::cerr, program, settings.port, request.verbose);
    manager.set_observer(&diagnostics);
    manager.discover_devices(request.filter, request.stop_at_first, request.all_networks);
    // The diagnostics object ends with this function, so the manager must not keep a pointer to
    // it.
    manager.set_observer(nullptr);
    return diagnostics.finish();
}

int list_once(Network::ZenkDeviceManager& manager, const Request& request,
              const Network::DiscoverySettings& settings) {
    // Nothing goes to standard output in this case; an empty table would read as if the network
    // had been asked and no device had answered.
    if (!discover(manager, request, settings)) {
        return 2;
    }
    if (request.plan) {
        const Network::PlanComparison comparison =
            Network::compare_with_plan(*request.plan, manager.devices());
        // JSON is tested before CSV, but main() has already refused the two together.
        std::cout << (request.json  ? plan_report_json(comparison)
                      : request.csv ? plan_report_csv(comparison)
                                    : plan_report_text(comparison));
        return comparison.matches() ? 0 : 5;
    }
    std::cout << (request.json  ? device_json(manager.devices())
                  : request.csv ? device_csv(manager.devices())
                                : device_table(manager.devices()));
    return 0;
}

// Runs the discovery every period until Ctrl+C or the duration is over, printing what changed.
int watch(Network::ZenkDeviceManager& manager, const Request& request,
          const Network::DiscoverySettings& settings, std::chrono::seconds period,
          std::optional<std::chrono::seconds> duration) {
    // Installed only for watching; a single run keeps the default behaviour, where Ctrl+C ends the
    // process.
    std::signal(SIGINT, request_stop);
    std::signal(SIGTERM, request_stop);
    using Clock = std::chrono::steady_clock;
    // A steady clock, so that setting the system time neither stretches nor shortens the periods.
    const Clock::time_point start = Clock::now();
    // Without a duration the end is the largest time the clock can hold, so the same comparisons
    // serve both cases.
    const Clock::time_point end = duration ? start + *duration : Clock::time_point::max();
    // Lives outside the loop because it carries what it knows of the devices from one run to the
    // next.
    Network::LineWatch line =
        request.plan ? Network::LineWatch(*request.plan) : Network::LineWatch();
    // Stays true without a plan, so plain watching ends with 0 unless the last run probed nothing.
    bool matches = true;
    bool probed = true;
    // Start times are counted from the first start, not from the end of a run, so delays don't add
    // up: with a period of 2 s and runs of 0.5 s, runs start at 0, 2 and 4 s. A run longer than
    // the period is followed by the next without a pause. The end is exclusive: with a duration of
    // 4 s, no run starts at 4 s.
    for (Clock::time_point next = start; stop_requested == 0 && Clock::now() < end;
         next += period) {
        const bool run_probed = discover(manager, request, settings);
        if (stop_requested != 0) {
            break;  // the run was cut short by the stop: its absences are no news
        }
        // A run that probed nothing found no scanner because it asked none: no news either,
        // so no scanner is told missing or gone for it.
        probed = run_probed;
        if (probed) {
            // Taken once, so all events of a run carry the same time.
            const std::string time = platform::local_time_text();
            for (const Network::WatchEvent& event : line.next_run(manager.devices())) {
                std::cout << (request.json ? watch_event_json(time, event)
                                           : watch_event_text(time, event));
            }
            // Output to a pipe or file is buffered; without the flush a reader would see events
            // long after they happened.
            std::cout.flush();
            if (request.plan) {
                // Overwritten by each run that probed something, so the exit status tells how the
                // line stood last, not whether it ever differed.
                matches = Network::compare_with_plan(*request.plan, manager.devices()).matches();
            }
        }
        // Sleeps in short slices, so that Ctrl+C and the end are met at once.
        while (stop_requested == 0 && Clock::now() < std::min(next + period, end)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    if (!probed) {
        return 2;  // as a single run: the last run could probe no adapter
    }
    return matches ? 0 : 5;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The names in this list are the ones looked up below with is_set(), value() and values();
    // renaming an option means changing both places. An empty third text marks a switch.
    ToolCommandLine parser(
        program,
        "Finds the Zenk scanners reachable through this computer's network adapters and lists "
        "them.\nEach adapter is probed at its /24 broadcast address and, on a network of another "
        "size,\nat its own subnet broadcast too; or at 255.255.255.255 with --all. Scanners "
        "behind a router,\nwhich no broadcast reaches, are found with --probe.",
        {
            {"all", "Broadcast to 255.255.255.255 instead of each adapter's network.", ""},
            {"filter",
             "Probe only adapters whose description contains this text (case-sensitive; "
             "may be given more than once).",
             "text"},
            {"stop-at-first", "Stop at the first device found, or after the first adapter probed.",
             ""},
            {"port", "Destination port of the requests (default 7000).", "n"},
            {"requests",
             "Requests sent to each destination, 150 ms apart (1 to 5, default 3): a scanner "
             "whose reply is lost answers the next one.",
             "n"},
            {"probe",
             "Send the request also to each address of the list, as the system routes it: "
             "addresses and a.b.c.d/n networks of at most 4096 addresses, comma-separated "
             "(10.60.0.7,10.61.0.0/24); each as often as --requests has it, at most 1000 "
             "requests a second, then half a second's wait for the replies.",
             "list"},
            {"expect",
             "Compare the devices found with the saved list (CSV with a header row: Name, "
             "Serial number or Serial no., Version, IP address; other columns are ignored): "
             "one line per device (as planned, moved, changed, missing or unexpected), a "
             "summary line last.",
             "file"},
            {"watch",
             "Run the discovery every this many seconds (at least 1) until Ctrl+C, and print a "
             "timestamped line when a device appears, disappears (missed in two runs in a row) "
             "or changes; with --expect, when a planned device goes missing or comes back.",
             "seconds"},
            {"duration", "With --watch: stop after this many seconds.", "seconds"},
            {"json",
             "Print the devices as a JSON array; \"id\" is the number the table shows. With "
             "--expect one JSON object; with --watch one JSON object a line.",
             ""},
            {"csv",
             "Print the devices as comma-separated values (UTF-8, a header row, the adapter and "
             "the services after the table's columns); with --expect the comparison.",
             ""},
            {"verbose",
             "Tell on standard error each adapter probed (description, broadcast address) and "
             "how many replies came, were malformed or were duplicates.",
             ""},
        });
    // A status means the tool is done, be it after the help, the version or an error, and 0 is a
    // status too: the test is whether there is one, not its value.
    if (const std::optional<int> status = parser.read(start_tool(argc, argv), exit_statuses)) {
        return *status;
    }
    // A stray word is most likely a filter text without its --filter; probing every adapter
    // instead would not be what was asked for.
    if (!parser.positional_arguments().empty()) {
        return wrong_arguments(program, "unexpected argument '" +
                                            parser.positional_arguments().front() +
                                            "'; filter texts follow --filter");
    }

    Request request;
    // Collects each --filter given, whereas the options read with value() below use the last one
    // given.
    request.filter = parser.values("filter");
    request.stop_at_first = parser.is_set("stop-at-first");
    request.all_networks = parser.is_set("all");
    request.verbose = parser.is_set("verbose");
    request.json = parser.is_set("json");
    request.csv = parser.is_set("csv");
    // The printing code would otherwise silently choose JSON.
    if (request.json && request.csv) {
        return wrong_arguments(program, "--json and --csv cannot be given together");
    }

    Network::DiscoverySettings settings;
    std::string error;
    // Without the option the default from the settings passes through the same optional, so an
    // empty one can only mean a value that was refused.
    const std::optional<long long> port =
        parser.is_set("port") ? read_number_option("--port", parser.value("port"), 1, 65535, error)
                              : settings.port;
    // The bounds come from the settings' own constants, so the check here follows them when they
    // change; the help text above spells the numbers out and has to be changed by hand.
    const std::optional<long long> requests =
        parser.is_set("requests")
            ? read_number_option("--requests", parser.value("requests"),
                                 Network::DiscoverySettings::fewest_discovery_requests,
                                 Network::DiscoverySettings::most_discovery_requests, error)
            : settings.requests;
    if (!port || !requests) {
        return wrong_arguments(program, error);
    }
    // Narrowing loses nothing: a given port lies within 1 to 65535, which fits 16 bits, and a
    // default came from this very field.
    settings.port = static_cast<std::uint16_t>(*port);
    settings.requests = static_cast<int>(*requests);
    // Stays empty without --probe, and the manager then gets an empty list.
    std::vector<std::uint32_t> probe_addresses;
    if (parser.is_set("probe")) {
        std::optional<std::vector<std::uint32_t>> addresses =
            Network::parse_probe_addresses(parser.value("probe"), error);
        if (!addresses) {
            return wrong_arguments(program, "--probe: " + error);
        }
        probe_addresses = std::move(*addresses);
    }
    // Having a period is what selects watch() over list_once() at the end, and --duration below
    // depends on it, so it must be read first.
    std::optional<std::chrono::seconds> period;
    if (parser.is_set("watch")) {
        // The upper bound of 86400 seconds is one day.
        const std::optional<long long> seconds =
            read_number_option("--watch", parser.value("watch"), 1, 86400, error);
        if (!seconds) {
            return wrong_arguments(program, error);
        }
        // Events are printed only as text or JSON, so --csv is refused rather than ignored.
        if (request.csv) {
            return wrong_arguments(program, "--watch prints lines of text or JSON, not --csv");
        }
        period = std::chrono::seconds(*seconds);
    }
    std::optional<std::chrono::seconds> duration;
    if (parser.is_set("duration")) {
        // A single run has no length to limit, so the option is an error there instead of having
        // no effect.
        if (!period) {
            return wrong_arguments(program, "--duration is the length of a --watch");
        }
        // The bound of 2^30 seconds, about 34 years, keeps the end time in watch() from
        // overflowing: in nanoseconds it is about 1.07e18, while a signed 64-bit count reaches
        // 9.2e18.
        const std::optional<long long> seconds =
            read_number_option("--duration", parser.value("duration"), 1, 1LL << 30, error);
        if (!seconds) {
            return wrong_arguments(program, error);
        }
        duration = std::chrono::seconds(*seconds);
    }
    // Read before any request is sent, so an unusable list ends the tool at once with its own
    // status, 4, and not with the 1 of wrong arguments. The message names the file, as the reason
    // alone wouldn't tell which one was meant.
    if (parser.is_set("expect")) {
        Network::PlanError plan_error;
        request.plan = Network::read_device_plan(parser.value("expect"), plan_error);
        if (!request.plan) {
            std::cerr << program << ": " << parser.value("expect") << ": "
                      << Network::plan_error_text(plan_error) << "\n";
            return 4;
        }
    }

#ifdef _WIN32
    // Declared before the manager that is built on it, so it is destroyed after the manager.
    platform::Win32NetworkAdapters adapters;
#else
    platform::LinuxNetworkAdapters adapters;
#endif
    Network::ZenkDeviceManager manager(adapters, settings);
    // Has to come before the first discovery, which starts in the call below; the local list is
    // not used again.
    manager.set_probe_addresses(std::move(probe_addresses));
    // The result is the exit status of the process: 0, 2 or 5 from either branch.
    return period ? watch(manager, request, settings, *period, duration)
                  : list_once(manager, request, settings);
}
