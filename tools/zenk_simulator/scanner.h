#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "network/discovery_datagrams.h"
#include "network/zenk_device.h"

// The numbers a scanner takes, on the command line and in a scanner file alike.
struct NumberRange {
    long long low;
    long long high;
};
constexpr NumberRange services_range{0, 0xFFFFFFFF};
constexpr NumberRange version_number_range{0, 0xFFFFFFFF};
constexpr NumberRange copies_range{0, 1000000};
constexpr NumberRange delay_ms_range{0, 3600000};
constexpr NumberRange loss_range{0, 100};
constexpr NumberRange request_number_range{1, 1LL << 40};

// How a simulated scanner spoils its replies, for testing the receiving side.
enum class ReplyFault { none, too_short, too_long, wrong_magic };

// One simulated scanner and the way it answers a DiscoveryRequest.
struct Scanner {
    Network::DeviceValues device;         // what the reply says (version text and address unused)
    std::optional<std::uint32_t> source;  // source address of its replies, network byte order
    int copies = 1;                       // datagrams sent per request
    std::chrono::milliseconds delay{0};   // wait before each datagram
    ReplyFault fault = ReplyFault::none;
    // Share in percent of the requests it does not hear and, of those it hears, of the replies
    // lost on the way, each chosen at random: a lossy link.
    int loss = 0;
    // The numbers of the requests it answers, counted from 1 since the simulator started; every
    // request when empty.
    std::vector<long long> answered_requests;

    // Whether it answers the request of that number.
    bool answers(long long request_number) const;

    // The datagram as sent, fault included.
    std::vector<std::uint8_t> reply() const;
};
