// zenk_simulator: stands in for one or many Zenk scanners and answers the discovery.

#ifndef _WIN32
#include <poll.h>
#include <signal.h>
#endif

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <limits>
#include <random>
#include <thread>

#include "network/discovery_datagrams.h"
#include "network/ipv4_text.h"
#include "network/latin1_text.h"
#include "network/socket_headers.h"
#include "network/udp_socket.h"
#include "support/command_line_convention.h"
#include "tools/tool_command_line.h"
#include "tools/zenk_simulator/scanner.h"
#include "tools/zenk_simulator/scanner_file.h"

namespace {

volatile std::sig_atomic_t stop_requested = 0;

void request_stop(int) {
    stop_requested = 1;
}

#ifdef _WIN32
// Ctrl+C interrupts no wait on Windows: the waits are cut into slices, after each of which the
// stop request is looked at.
constexpr std::chrono::milliseconds longest_wait{200};

void install_stop_handlers() {
    std::signal(SIGINT, request_stop);
    std::signal(SIGTERM, request_stop);
}

void pause_for(std::chrono::milliseconds time) {
    std::this_thread::sleep_for(time);
}
#else
constexpr std::chrono::milliseconds longest_wait{-1};  // a signal ends the wait

void install_stop_handlers() {
    struct sigaction action {};
    action.sa_handler = request_stop;  // no SA_RESTART: a waiting poll returns
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// A pause that a signal cuts short.
void pause_for(std::chrono::milliseconds time) {
    ::poll(nullptr, 0, static_cast<int>(time.count()));
}
#endif

constexpr const char* program = "zenk_simulator";

constexpr const char* exit_statuses =
    "Exit status: 0 stopped, 1 wrong arguments, 2 the scanner file cannot be read or the port\n"
    "cannot be opened.\n";

// The simulator cannot run as asked: the scanner file or the socket failed.
int fail(const std::string& message) {
    std::cerr << program << ": " << message << "\n";
    return 2;
}

// A number option, when given, into value; false with the reason in error when it is no number
// in the range.
bool read_number(const ToolCommandLine& parser, const std::string& name, NumberRange range,
                 long long& value, std::string& error) {
    if (!parser.is_set(name)) {
        return true;
    }
    const std::optional<long long> number =
        read_number_option("--" + name, parser.value(name), range.low, range.high, error);
    value = number.value_or(value);
    return number.has_value();
}

// Waits for the next datagram; true when it was a DiscoveryRequest, with its sender in
// `requester`. A negative timeout waits without end.
bool wait_for_request(Network::UdpSocket& socket, std::chrono::milliseconds timeout,
                      Network::UdpSocket::Received& requester) {
    static const Network::DiscoveryDatagram request = Network::build_discovery_request();
    if (!socket.wait_readable(timeout)) {
        return false;
    }
    std::array<std::uint8_t, Network::discovery_datagram_size + 1> buffer{};
    const std::optional<Network::UdpSocket::Received> received = socket.receive(buffer);
    if (!received || received->length != request.size() ||
        !std::equal(request.begin(), request.end(), buffer.begin())) {
        return false;
    }
    requester = *received;
    return true;
}

using Clock = std::chrono::steady_clock;

// Sleeps until the time, or less when a stop is requested: a signal cuts the current slice
// short, and a slice is short enough that one arriving just before it is not missed for long.
// True when the time was reached.
bool sleep_until(Clock::time_point time) {
    constexpr std::chrono::milliseconds longest_slice{50};
    while (stop_requested == 0) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(time - Clock::now());
        if (left.count() <= 0) {
            return true;
        }
        pause_for(std::min(left, longest_slice));
    }
    return false;
}

// Whether the scanner answers a request sent to the address: every scanner answers when the
// address is not known, or with `own_address_only` off; otherwise a scanner with a source
// address answers only a request sent to that address, as when each scanner were a device of
// its own probed one by one.
bool answers_at(const Scanner& scanner, std::optional<std::uint32_t> destination,
                bool own_address_only) {
    return !own_address_only || !destination || !scanner.source || *destination == *scanner.source;
}

// Decides at random, the same way for a given seed on every platform, what a lossy link loses.
class LossDraw {
  public:
    explicit LossDraw(std::uint64_t seed) : random_(seed) {}

    // True with a chance of `percent` in a hundred.
    bool lost(int percent) { return percent > 0 && static_cast<int>(random_() % 100) < percent; }

  private:
    std::mt19937_64 random_;
};

// How the simulator answers: what it loses, and whether each scanner answers only at its own
// address.
struct Answering {
    LossDraw& loss;
    bool own_address_only;
};

// Answers the request of that number: every scanner in turn that answers it and hears it, each
// datagram after the scanner's delay and unless lost, while the run lasts.
void answer(Network::UdpSocket& socket, const std::vector<Scanner>& scanners,
            const Network::UdpSocket::Received& requester, long long request_number,
            Clock::time_point end, Answering& answering) {
    for (const Scanner& scanner : scanners) {
        if (!answers_at(scanner, requester.destination, answering.own_address_only) ||
            !scanner.answers(request_number) || answering.loss.lost(scanner.loss)) {
            continue;
        }
        const std::vector<std::uint8_t> reply = scanner.reply();
        for (int copy = 0; copy < scanner.copies; ++copy) {
            const Clock::time_point due = Clock::now() + scanner.delay;
            if (due >= end || !sleep_until(due)) {
                return;
            }
            if (!answering.loss.lost(scanner.loss)) {
                socket.send_to(reply, requester.sender, requester.sender_port, scanner.source);
            }
        }
    }
}

// Answers requests until stopped, or until `requests` are answered or `duration` is over
// (0 for either: no such bound).
void serve(Network::UdpSocket& socket, const std::vector<Scanner>& scanners, long long requests,
           std::chrono::seconds duration, Answering& answering) {
    const Clock::time_point end =
        duration.count() > 0 ? Clock::now() + duration : Clock::time_point::max();
    long long request_number = 0;  // of the requests heard so far
    while (stop_requested == 0) {
        std::chrono::milliseconds timeout = longest_wait;
        if (duration.count() > 0) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
            if (left.count() <= 0) {
                return;
            }
            timeout = timeout.count() < 0 ? left : std::min(timeout, left);
        }
        Network::UdpSocket::Received requester{};
        if (!wait_for_request(socket, timeout, requester)) {
            continue;
        }
        answer(socket, scanners, requester, ++request_number, end, answering);
        if (requests > 0 && request_number >= requests) {
            return;
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    ToolCommandLine parser(
        program,
        "Answers the Zenk discovery as one or many scanners until stopped (Ctrl+C).\n"
        "Prints the port it listens on as the first line of its output.\n"
        "A scanner file (--config) is a JSON array of objects with any of the members "
        "services, name, message_name, serial_no, version_letter, version_number, extra_text, "
        "source, copies, delay_ms, fault and loss, whose numbers take the ranges of the options, "
        "and answered_requests, the numbers of the requests the scanner answers (counted from 1; "
        "all when absent).",
        {
            {"port", "UDP port to listen on (0 picks a free one; default 7000).", "n"},
            {"bind", "Address to listen on (default 0.0.0.0, which also hears broadcasts).",
             "address"},
            {"config", "JSON file listing the scanners; the options below give their defaults.",
             "file"},
            {"count",
             "Number of scanners built from the options (default 1); with more than one, "
             "each serial number gets the scanner's number appended.",
             "n"},
            {"source-base",
             "Source address of the first scanner's replies; each further scanner "
             "answers from the next address (for example 127.0.1.1 on loopback).",
             "address"},
            {"services", "Services bit set: 1 web page, 2 telnet, 4 ftp (default 7).", "bits"},
            {"name", "Device name (default ZENK-SIM).", "text"},
            {"message-name", "Second name used in messages (default Zenk simulator).", "text"},
            {"serial-no", "Serial number (default SIM).", "text"},
            {"version-letter", "Version letter (default V).", "letter"},
            {"version-number",
             "Version number, major*1000000 + minor*1000 + patch "
             "(default 3012045).",
             "n"},
            {"extra-text", "Further text of the reply.", "text"},
            {"copies", "Replies sent per request by each scanner (default 1).", "n"},
            {"delay-ms", "Wait before each reply, in milliseconds (default 0).", "ms"},
            {"fault", "Spoil the replies: short, long or wrong_magic.", "kind"},
            {"loss",
             "Percent of the requests each scanner does not hear, and of its replies lost on "
             "the way, chosen at random (default 0).",
             "percent"},
            {"seed", "Start of the random choices of --loss, for a repeatable run.", "n"},
            {"requests", "Stop after answering this many requests.", "n"},
            {"duration", "Stop after this many seconds.", "s"},
            {"own-address-only",
             "A scanner with a source address answers only a request sent to that address, "
             "none sent elsewhere or broadcast: a probe of many addresses gets one reply from "
             "each scanner (Linux).",
             ""},
        });
    if (const std::optional<int> status = parser.read(start_tool(argc, argv), exit_statuses)) {
        return *status;
    }
    if (!parser.positional_arguments().empty()) {
        return wrong_arguments(
            program, "unexpected argument '" + parser.positional_arguments().front() + "'");
    }

    long long port = Network::discovery_port, count = 1, services = 7, version_number = 3012045;
    long long copies = 1, delay_ms = 0, loss = 0, requests = 0, duration = 0;
    long long seed = static_cast<long long>(std::random_device()() >> 1);
    std::string error;
    if (!read_number(parser, "port", {0, 65535}, port, error) ||
        !read_number(parser, "count", {1, 65536}, count, error) ||
        !read_number(parser, "services", services_range, services, error) ||
        !read_number(parser, "version-number", version_number_range, version_number, error) ||
        !read_number(parser, "copies", copies_range, copies, error) ||
        !read_number(parser, "delay-ms", delay_ms_range, delay_ms, error) ||
        !read_number(parser, "loss", loss_range, loss, error) ||
        !read_number(parser, "seed", {0, std::numeric_limits<long long>::max()}, seed, error) ||
        !read_number(parser, "requests", {1, 1LL << 40}, requests, error) ||
        !read_number(parser, "duration", {1, 1LL << 30}, duration, error)) {
        return wrong_arguments(program, error);
    }

    // A text option as Latin-1 bytes, or its default.
    auto text = [&](const std::string& name, const char* fallback) {
        return parser.is_set(name) ? Network::latin1_from_utf8(parser.value(name))
                                   : std::string(fallback);
    };
    Scanner defaults;
    defaults.device.services = static_cast<std::uint32_t>(services);
    defaults.device.name = text("name", "ZENK-SIM");
    defaults.device.message_name = text("message-name", "Zenk simulator");
    defaults.device.serial_no = text("serial-no", "SIM");
    defaults.device.version_letter = text("version-letter", "V")[0];
    defaults.device.version_number = static_cast<std::uint32_t>(version_number);
    defaults.device.extra_text = text("extra-text", "");
    defaults.copies = static_cast<int>(copies);
    defaults.delay = std::chrono::milliseconds(delay_ms);
    defaults.loss = static_cast<int>(loss);
    if (parser.is_set("fault")) {
        const std::optional<ReplyFault> fault = fault_from_name(parser.value("fault"));
        if (!fault) {
            return wrong_arguments(program,
                                   option_error("--fault", parser.value("fault"),
                                                "is no fault; choose short, long or wrong_magic"));
        }
        defaults.fault = *fault;
    }

    std::optional<std::uint32_t> bind_address = htonl(INADDR_ANY);
    std::optional<std::uint32_t> source_base = 0;
    const std::pair<const char*, std::optional<std::uint32_t>*> address_options[] = {
        {"bind", &bind_address}, {"source-base", &source_base}};
    for (auto [name, address] : address_options) {
        if (parser.is_set(name)) {
            const std::string text = parser.value(name);
            *address = Network::parse_dotted_address(text);
            if (!*address) {
                return wrong_arguments(program, option_error(std::string("--") + name, text,
                                                             "is not a dotted IPv4 address"));
            }
        }
    }

    std::vector<Scanner> scanners;
    if (parser.is_set("config")) {
        std::optional<std::vector<Scanner>> from_file =
            read_scanner_file(parser.value("config"), defaults, error);
        if (!from_file) {
            return fail(error);
        }
        scanners = std::move(*from_file);
    } else {
        const std::uint32_t first_source = ntohl(*source_base);
        for (long long i = 0; i < count; ++i) {
            Scanner scanner = defaults;
            if (count > 1) {
                scanner.device.serial_no += std::to_string(i + 1);
            }
            if (parser.is_set("source-base")) {
                scanner.source = htonl(first_source + static_cast<std::uint32_t>(i));
            }
            scanners.push_back(std::move(scanner));
        }
    }

    std::error_code socket_error;
    std::optional<Network::UdpSocket> socket = Network::UdpSocket::open(socket_error);
    if (!socket) {
        return fail("socket: " + socket_error.message());
    }
    if (!socket->bind(*bind_address, static_cast<std::uint16_t>(port))) {
        return fail("bind: " + socket->last_error().message());
    }
    install_stop_handlers();
    std::cout << socket->local_port() << std::endl;
    std::cerr << program << ": " << scanners.size() << " scanner(s) answering on "
              << Network::dotted_address(*bind_address) << ":" << socket->local_port() << "\n";

    const bool own_address_only = parser.is_set("own-address-only");
    if (own_address_only && !socket->enable_destination_address()) {
        return fail("--own-address-only: " + socket->last_error().message());
    }
    LossDraw loss_draw(static_cast<std::uint64_t>(seed));
    Answering answering{loss_draw, own_address_only};
    serve(*socket, scanners, requests, std::chrono::seconds(duration), answering);
    return 0;
}
