/*
 * Builds the datagram a scanner sends, spoiled in at most one way, and decides by request number
 * whether it answers.
 */
#include "tools/zenk_simulator/scanner.h"

#include <algorithm>

std::vector<std::uint8_t> Scanner::reply() const {
    const Network::DiscoveryDatagram datagram = Network::build_discovery_reply(device);
    std::vector<std::uint8_t> bytes(datagram.begin(), datagram.end());
    switch (fault) {
        case ReplyFault::none:
            break;
        case ReplyFault::too_short:
            bytes.pop_back();
            break;
        case ReplyFault::too_long:
            bytes.push_back(0);
            break;
        case ReplyFault::wrong_magic:
            // Flips one bit of the fourth byte, 1E to 1F, so the length stays right and the magic
            // alone is wrong.
            bytes[3] ^= 0x01;  // 77 32 07 1F
            break;
    }
    return bytes;
}

bool Scanner::answers(long long request_number) const {
    return answered_requests.empty() ||
           std::find(answered_requests.begin(), answered_requests.end(), request_number) !=
               answered_requests.end();
}
