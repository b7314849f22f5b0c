/*
 * Collects what a discovery run reports through its observer calls and writes it to a stream as
 * lines that start with the program's name. Each call updates a counter or flag, and some also
 * write a line at once, either in every case or only when verbose. When the run is over, finish()
 * reads those counters to tell whether anything was probed and, if not, which reason fits best.
 * The state is never reset, so one object serves one run.
 */
#include "tools/zenk_discover/discovery_diagnostics.h"

#include <utility>

#include "network/ipv4_text.h"
#include "network/plain_text.h"

namespace {

// "'description' (address)", the description from outside made harmless for the terminal.
std::string adapter_name(const platform::NetworkAdapter& adapter) {
    return "'" + Network::printable(adapter.description) + "' (" +
           Network::printable(adapter.ip_address) + ")";
}

// Zero takes the plural as well: "0 replies", "1 reply", "2 replies".
std::string counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "3 replies, 1 malformed, 1 duplicate".
std::string reply_counts(const Network::ProbeCounts& counts) {
    return counted(counts.datagrams, "reply", "replies") + ", " + std::to_string(counts.malformed) +
           " malformed, " + counted(counts.duplicates, "duplicate", "duplicates");
}

// "once", "3 times".
std::string times_text(int requests) {
    return requests == 1 ? "once" : std::to_string(requests) + " times";
}

std::string listed_text(std::size_t listed) {
    return std::to_string(listed) + (listed == 1 ? " listed address" : " listed addresses");
}

}  // namespace

DiscoveryDiagnostics::DiscoveryDiagnostics(std::ostream& out, std::string program,
                                           std::uint16_t port, bool verbose)
    : out_(out), program_(std::move(program)), port_(port), verbose_(verbose) {}

void DiscoveryDiagnostics::line(const std::string& text) {
    out_ << program_ << ": " << text << "\n";
}

void DiscoveryDiagnostics::adapters_unavailable() {
    // Remembered so that finish() doesn't add a second, misleading reason after this line.
    unavailable_ = true;
    line("the network adapters cannot be listed");
}

void DiscoveryDiagnostics::adapter_filtered_out(const platform::NetworkAdapter& adapter) {
    // Counted even when not verbose, because finish() needs it to tell a filter that matched
    // nothing from a machine without adapters.
    ++filtered_out_;
    if (verbose_) {
        line("skipped " + adapter_name(adapter) + ": its description holds no filter text");
    }
}

void DiscoveryDiagnostics::request_failed(const platform::NetworkAdapter& adapter,
                                          std::uint32_t destination, RequestStep step,
                                          std::error_code reason) {
    // Failures are told whether verbose or not; the count only chooses the closing line in
    // finish().
    ++failed_;
    std::string what;
    switch (step) {
        case RequestStep::open_socket:
            what = "cannot open a socket";
            break;
        case RequestStep::enable_broadcast:
            what = "cannot enable broadcasting";
            break;
        case RequestStep::send:
            // The destination is used for this step alone; the other two concern the socket,
            // before an address matters.
            what = "cannot send the request to " + Network::dotted_address(destination) + ":" +
                   std::to_string(port_);
            break;
    }
    line(adapter_name(adapter) + ": " + what + ": " + reason.message());
}

void DiscoveryDiagnostics::adapter_probed(const platform::NetworkAdapter& adapter,
                                          const std::vector<std::uint32_t>& destinations,
                                          const Network::ProbeCounts& counts) {
    // One probed adapter is enough for finish() to report success, however many others failed.
    ++probed_;
    if (verbose_) {
        std::string addresses;
        for (const std::uint32_t destination : destinations) {
            addresses += (addresses.empty() ? "" : " and ") + Network::dotted_address(destination) +
                         ":" + std::to_string(port_);
        }
        line("probed " + adapter_name(adapter) + " " + times_text(counts.requests) + " at " +
             addresses + ": " + reply_counts(counts));
    }
}

void DiscoveryDiagnostics::addresses_probed(const ProbeListCounts& counts) {
    // A single request that went out counts as probed, and a later call with nothing sent doesn't
    // take that back.
    addresses_probed_ = addresses_probed_ || counts.sent > 0;
    // One line sums up all failures instead of one per address: with 254 listed and 250 sent it
    // says "4 of 254 listed addresses" and gives the address and reason of the first. Those two
    // fields are read only when something failed.
    if (counts.sent < counts.listed) {
        line("cannot send the request to " + std::to_string(counts.listed - counts.sent) + " of " +
             listed_text(counts.listed) + ", the first " +
             Network::dotted_address(counts.first_failed) + ":" + std::to_string(port_) + ": " +
             counts.first_reason.message());
    }
    if (verbose_) {
        line("probed " + std::to_string(counts.sent) + " of " + listed_text(counts.listed) + " " +
             times_text(counts.replies.requests) + ": " + reply_counts(counts.replies));
    }
}

bool DiscoveryDiagnostics::finish() {
    // Comes first, so listed addresses that were reached make the run a success even when the
    // adapter list could not be read.
    if (probed_ > 0 || addresses_probed_) {
        return true;
    }
    if (unavailable_) {
        return false;
    }
    // Failures go before the filter: an adapter that was tried had passed it, so blaming the
    // filter would mislead.
    if (failed_ > 0) {
        line("no adapter could be probed");
    } else if (filtered_out_ > 0) {
        line("no network adapter matches the filter");
    } else {
        line("no network adapter to probe (loopback adapters are never probed)");
    }
    return false;
}
