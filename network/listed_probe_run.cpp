/*
 * Sends the discovery request to a list of addresses and collects the replies in a single loop,
 * which either sends a request that is due or waits for a datagram until the next one is.
 * RequestSchedule only says which address comes next and when; the loop holds that against the
 * clock and advances it after each attempt, whether or not the sending worked. Once the schedule
 * is done, the loop goes on until the replies have stopped or the time limit is reached.
 */
#include "network/listed_probe_run.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>

#include "network/discovery_datagrams.h"
#include "network/probe_run.h"
#include "network/udp_socket.h"

namespace Network {

namespace {

using Clock = std::chrono::steady_clock;

// The time between two requests: 1000 a second at most.
constexpr std::chrono::microseconds request_interval{1000};
// The least time between the starts of two rounds, as between an adapter's repeated requests.
constexpr std::chrono::milliseconds round_gap{150};

// When each request is due, from the start, in sending order: the addresses in turn, round by
// round.
class RequestSchedule {
  public:
    RequestSchedule(std::size_t addresses, int rounds) : addresses_(addresses), rounds_(rounds) {}

    // An empty list counts as done, since address() would then name no element.
    bool done() const { return round_ >= rounds_ || addresses_ == 0; }
    std::size_t address() const { return next_; }
    Clock::duration due() const { return due_; }

    void advance() {
        if (++next_ < addresses_) {
            due_ += request_interval;
            return;
        }
        next_ = 0;
        ++round_;
        // The later of the two times wins. With 3 addresses the first round is due at 0, 1 and 2
        // ms and the second starts at 150 ms; with 200 addresses the first round lasts until 199
        // ms and the second starts at 200 ms.
        round_start_ = std::max(due_ + request_interval, round_start_ + round_gap);
        due_ = round_start_;
    }

  private:
    std::size_t addresses_;
    int rounds_;
    int round_ = 0;
    std::size_t next_ = 0;
    Clock::duration due_{};
    Clock::duration round_start_{};
};

}  // namespace

ListedProbeOutcome run_listed_probe(const std::vector<std::uint32_t>& addresses,
                                    const DiscoverySettings& settings) {
    ListedProbeOutcome outcome;
    outcome.counts.listed = addresses.size();
    std::optional<UdpSocket> socket = UdpSocket::open(outcome.counts.first_reason);
    // A listed subnet broadcast is sent as well.
    if (socket && !socket->enable_broadcast()) {
        outcome.counts.first_reason = socket->last_error();
        socket.reset();
    }
    if (!socket || addresses.empty()) {
        // Nothing was sent, so the first address stands for the failure; front() may not be called
        // on an empty list.
        outcome.counts.first_failed = addresses.empty() ? 0 : addresses.front();
        return outcome;
    }
    socket->set_receive_buffer(receive_buffer_bytes);
    const DiscoveryDatagram request = build_discovery_request();
    // One byte more than a datagram, so that a longer one shows a length other than 512 and is
    // refused instead of passing as cut to size.
    std::array<std::uint8_t, discovery_datagram_size + 1> buffer{};
    std::vector<bool> reached(addresses.size(), false);
    bool any_failed = false;

    const Clock::time_point start = Clock::now();
    Clock::time_point quiet_end = start + reply_wait;
    Clock::time_point last_sent = start;
    RequestSchedule schedule(addresses.size(), settings.requests);
    for (;;) {
        const Clock::time_point now = Clock::now();
        // Due times count from the start, so a slow pass does not push back the requests after it.
        if (!schedule.done() && now >= start + schedule.due()) {
            const std::size_t index = schedule.address();
            if (socket->send_to(request, addresses[index], settings.port)) {
                reached[index] = true;
            } else if (!any_failed) {
                // Only the first failure is kept; later ones must not overwrite its address and
                // reason.
                outcome.counts.first_failed = addresses[index];
                outcome.counts.first_reason = socket->last_error();
                any_failed = true;
            }
            schedule.advance();
            last_sent = Clock::now();
            quiet_end = last_sent + reply_wait;
            continue;
        }
        // However steadily replies come, the run ends in the time limit after the last request.
        const Clock::time_point until =
            schedule.done() ? std::min(quiet_end, last_sent + settings.adapter_limit)
                            : start + schedule.due();
        if (schedule.done() && now >= until) {
            break;
        }
        // Rounded up, because 0.4 ms cut to 0 would make the loop spin until the deadline.
        const auto wait = std::max(std::chrono::ceil<std::chrono::milliseconds>(until - now),
                                   std::chrono::milliseconds::zero());
        if (!socket->wait_readable(wait)) {
            continue;  // the next request is due, or the wait is over
        }
        const std::optional<UdpSocket::Received> received = socket->receive(buffer);
        if (!received) {
            continue;
        }
        // A malformed datagram restarts the quiet time too, as this comes before the parsing.
        quiet_end = Clock::now() + reply_wait;
        ++outcome.counts.replies.datagrams;
        std::optional<DeviceValues> values =
            parse_discovery_reply(std::span(buffer).first(received->length), received->sender);
        if (values) {
            outcome.replies.push_back(std::move(*values));
        } else {
            ++outcome.counts.replies.malformed;
        }
    }
    // Counts addresses reached in at least one round, not datagrams: an address that fails once
    // and works in the next round counts as one.
    outcome.counts.sent =
        static_cast<std::size_t>(std::count(reached.begin(), reached.end(), true));
    outcome.counts.replies.requests = settings.requests;
    return outcome;
}

}  // namespace Network
