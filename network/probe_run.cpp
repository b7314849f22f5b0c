#include "network/probe_run.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>

#include "network/discovery_datagrams.h"
#include "network/udp_socket.h"

namespace Network {

namespace {

using Clock = std::chrono::steady_clock;
using Step = DiscoveryObserver::RequestStep;

// The time between one adapter's requests.
constexpr std::chrono::milliseconds request_gap{150};

// One adapter's probe while its receive loop runs.
struct RunningProbe {
    std::size_t index;  // of the probe and its outcome
    UdpSocket socket;
    int requests_sent;
    Clock::time_point next_request;
    Clock::time_point quiet_end;  // half a second after the last request or datagram
    Clock::time_point limit;

    bool requests_pending(const DiscoverySettings& settings) const {
        return requests_sent < settings.requests;
    }
    bool over(Clock::time_point now, const DiscoverySettings& settings) const {
        return now >= limit || (!requests_pending(settings) && now >= quiet_end);
    }
    // When the probe next has something to do without a datagram arriving.
    Clock::time_point next_event(const DiscoverySettings& settings) const {
        return std::min(requests_pending(settings) ? next_request : quiet_end, limit);
    }
};

// A socket for the probe, ready for broadcasts; nothing, with the failure noted, when the
// system refuses it.
std::optional<UdpSocket> probe_socket(const AdapterProbe& probe, ProbeOutcome& outcome) {
    const std::uint32_t first = probe.destinations.empty() ? 0 : probe.destinations.front();
    std::error_code error;
    std::optional<UdpSocket> socket = UdpSocket::open(error);
    if (!socket) {
        outcome.failures.push_back({first, Step::open_socket, error});
        return std::nullopt;
    }
    if (!socket->enable_broadcast()) {
        outcome.failures.push_back({first, Step::enable_broadcast, socket->last_error()});
        return std::nullopt;
    }
    socket->set_receive_buffer(receive_buffer_bytes);
    return socket;
}

// Sends the request to each destination; gives those it reached and notes the others.
std::vector<std::uint32_t> send_requests(UdpSocket& socket,
                                         const std::vector<std::uint32_t>& destinations,
                                         const DiscoverySettings& settings, ProbeOutcome& outcome) {
    static const DiscoveryDatagram request = build_discovery_request();
    std::vector<std::uint32_t> reached;
    for (const std::uint32_t destination : destinations) {
        if (socket.send_to(request, destination, settings.port)) {
            reached.push_back(destination);
        } else {
            outcome.failures.push_back({destination, Step::send, socket.last_error()});
        }
    }
    return reached;
}

// Receives one datagram and notes it. True when it was an accepted reply.
bool receive_reply(UdpSocket& socket, ProbeOutcome& outcome) {
    // One byte more than a reply, so that a longer datagram shows by its length.
    std::array<std::uint8_t, discovery_datagram_size + 1> buffer{};
    const std::optional<UdpSocket::Received> received = socket.receive(buffer);
    if (!received) {
        return false;
    }
    ++outcome.counts.datagrams;
    std::optional<DeviceValues> values =
        parse_discovery_reply(std::span(buffer).first(received->length), received->sender);
    if (!values) {
        ++outcome.counts.malformed;
        return false;
    }
    outcome.replies.push_back(std::move(*values));
    return true;
}

// Opens each probe's socket and sends its first requests; gives the probes that went out.
std::vector<RunningProbe> start_probes(const std::vector<AdapterProbe>& probes,
                                       const DiscoverySettings& settings,
                                       std::vector<ProbeOutcome>& outcomes) {
    std::vector<RunningProbe> running;
    const Clock::time_point start = Clock::now();
    for (std::size_t i = 0; i < probes.size(); ++i) {
        std::optional<UdpSocket> socket = probe_socket(probes[i], outcomes[i]);
        if (!socket) {
            continue;
        }
        outcomes[i].reached = send_requests(*socket, probes[i].destinations, settings, outcomes[i]);
        if (outcomes[i].reached.empty()) {
            continue;  // not probed
        }
        outcomes[i].counts.requests = 1;
        const Clock::time_point sent = Clock::now();
        running.push_back({i, std::move(*socket), 1, sent + request_gap, sent + reply_wait,
                           start + settings.adapter_limit});
    }
    return running;
}

// Sends the repeated requests that are due.
void send_due_requests(std::vector<RunningProbe>& running, const DiscoverySettings& settings,
                       std::vector<ProbeOutcome>& outcomes) {
    for (RunningProbe& probe : running) {
        if (probe.requests_pending(settings) && Clock::now() >= probe.next_request) {
            ProbeOutcome& outcome = outcomes[probe.index];
            send_requests(probe.socket, outcome.reached, settings, outcome);
            outcome.counts.requests = ++probe.requests_sent;
            probe.next_request += request_gap;
            probe.quiet_end = Clock::now() + reply_wait;
        }
    }
}

}  // namespace

std::vector<ProbeOutcome> run_probes(const std::vector<AdapterProbe>& probes,
                                     const DiscoverySettings& settings, bool stop_at_first) {
    std::vector<ProbeOutcome> outcomes(probes.size());
    std::vector<RunningProbe> running = start_probes(probes, settings, outcomes);
    // With stop_at_first the first adapter probed decides the run, as when they are probed one
    // after another.
    const std::size_t deciding =
        stop_at_first && !running.empty() ? running.front().index : probes.size();

    std::vector<UdpSocket*> sockets;
    while (!running.empty()) {
        send_due_requests(running, settings, outcomes);
        const Clock::time_point now = Clock::now();
        const auto over = [&](const RunningProbe& probe) { return probe.over(now, settings); };
        const auto decider = std::find_if(running.begin(), running.end(), [&](const auto& probe) {
            return probe.index == deciding;
        });
        if (decider != running.end() && over(*decider)) {
            break;
        }
        std::erase_if(running, over);

        // Wait for a datagram on any socket until the next probe's next request or end.
        Clock::time_point next = Clock::time_point::max();
        sockets.clear();
        for (RunningProbe& probe : running) {
            next = std::min(next, probe.next_event(settings));
            sockets.push_back(&probe.socket);
        }
        if (sockets.empty()) {
            break;
        }
        const auto wait = std::max(std::chrono::ceil<std::chrono::milliseconds>(next - now),
                                   std::chrono::milliseconds::zero());
        const std::optional<std::vector<bool>> readable = UdpSocket::wait_readable(sockets, wait);
        if (!readable) {
            break;  // a failed wait ends every loop, as a timeout would
        }
        for (std::size_t i = 0; i < running.size(); ++i) {
            if ((*readable)[i]) {
                RunningProbe& probe = running[i];
                const bool accepted = receive_reply(probe.socket, outcomes[probe.index]);
                probe.quiet_end = Clock::now() + reply_wait;
                if (accepted && probe.index == deciding) {
                    return outcomes;
                }
            }
        }
    }
    return outcomes;
}

}  // namespace Network
