// The socket's behaviour that the discovery and the simulator rely on, the same on every system.
#include "network/udp_socket.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <vector>

#include "network/ipv4_text.h"
#include "tests/support/loopback_addresses.h"

namespace {

using Network::UdpSocket;

// Sends 600 bytes to a reader with room for 512: the first 512 arrive, and the other 88 are
// dropped rather than kept for the next read.
TEST(UdpSocket, ALongerDatagramIsCutToTheBufferAndTellsItsSender) {
    std::optional<UdpSocket> receiver = UdpSocket::open();
    std::optional<UdpSocket> sender = UdpSocket::open();
    ASSERT_TRUE(receiver && sender);
    const std::uint32_t loopback = Network::address_from_text("127.0.0.1");
    // Port 0 lets the system choose a free port, which local_port() then tells.
    ASSERT_TRUE(receiver->bind(loopback, 0));
    // The sender is bound too, so that its address and port are known for the comparison below.
    ASSERT_TRUE(sender->bind(loopback, 0));
    ASSERT_NE(receiver->local_port(), 0);

    std::vector<std::uint8_t> datagram(600);
    for (std::size_t i = 0; i < datagram.size(); ++i) {
        // The values count up and wrap at 256, so neighbouring bytes differ and a shifted copy
        // would show.
        datagram[i] = static_cast<std::uint8_t>(i);
    }
    ASSERT_TRUE(sender->send_to(datagram, loopback, receiver->local_port()));
    ASSERT_TRUE(receiver->wait_readable(std::chrono::seconds(5)));
    std::array<std::uint8_t, 512> buffer{};
    const std::optional<UdpSocket::Received> received = receiver->receive(buffer);
    ASSERT_TRUE(received.has_value()) << receiver->last_error().message();
    // The length is what was stored, 512, not the 600 that were sent.
    EXPECT_EQ(received->length, buffer.size());
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), datagram.begin()));
    EXPECT_EQ(received->sender, loopback);
    EXPECT_EQ(received->sender_port, sender->local_port());

    // The rest of the datagram is gone: nothing more waits.
    EXPECT_FALSE(receiver->wait_readable(std::chrono::milliseconds(50)));
}

TEST(UdpSocket, AReplySentFromAnotherLoopbackAddressArrivesFromIt) {
    // The simulator answers as many devices from 127.0.1.x.
    SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES();
    std::optional<UdpSocket> receiver = UdpSocket::open();
    // Left unbound: the source address is given with the datagram itself, so one socket can answer
    // under many addresses.
    std::optional<UdpSocket> sender = UdpSocket::open();
    ASSERT_TRUE(receiver && sender);
    ASSERT_TRUE(receiver->bind(Network::address_from_text("127.0.0.1"), 0));
    const std::array<std::uint8_t, 3> datagram{1, 2, 3};
    ASSERT_TRUE(sender->send_to(datagram, Network::address_from_text("127.0.0.1"),
                                receiver->local_port(), Network::address_from_text("127.0.1.7")))
        << sender->last_error().message();
    ASSERT_TRUE(receiver->wait_readable(std::chrono::seconds(5)));
    std::array<std::uint8_t, 16> buffer{};
    const std::optional<UdpSocket::Received> received = receiver->receive(buffer);
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->length, 3u);
    EXPECT_EQ(Network::dotted_address(received->sender), "127.0.1.7");
}

// Bound to every address, the receiver cannot tell from its own binding which one a datagram was
// sent to; the system has to report it.
TEST(UdpSocket, ADatagramTellsTheAddressItWasSentToOnlyWhenAskedFor) {
    SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES();
    std::optional<UdpSocket> receiver = UdpSocket::open();
    std::optional<UdpSocket> sender = UdpSocket::open();
    ASSERT_TRUE(receiver && sender);
    ASSERT_TRUE(receiver->bind(0, 0));  // every address
    const std::array<std::uint8_t, 3> datagram{1, 2, 3};
    std::array<std::uint8_t, 16> buffer{};
    // Sends one datagram to `address` and returns the destination the receiver reports, or
    // "unknown" when it has none. EXPECT is used because ASSERT returns without a value, which a
    // lambda returning a string does not allow.
    auto destination = [&](const char* address) {
        EXPECT_TRUE(sender->send_to(datagram, Network::address_from_text(address),
                                    receiver->local_port()));
        EXPECT_TRUE(receiver->wait_readable(std::chrono::seconds(5)));
        const std::optional<UdpSocket::Received> received = receiver->receive(buffer);
        EXPECT_TRUE(received.has_value());
        return received && received->destination ? Network::dotted_address(*received->destination)
                                                  : "unknown";
    };
    // Has to come before the option is enabled, as it checks the default.
    EXPECT_EQ(destination("127.0.1.9"), "unknown");
#ifdef _WIN32
    // On Windows the call reports that it cannot do this, and callers must be ready for false.
    EXPECT_FALSE(receiver->enable_destination_address());
#else
    ASSERT_TRUE(receiver->enable_destination_address());
    EXPECT_EQ(destination("127.0.1.9"), "127.0.1.9");
    // A second address shows that the destination is read anew for each datagram.
    EXPECT_EQ(destination("127.0.2.3"), "127.0.2.3");
#endif
}

// A failed send returns false and leaves the system's error in last_error(), with or without a
// source address.
TEST(UdpSocket, FailuresKeepTheSystemsReason) {
    std::optional<UdpSocket> socket = UdpSocket::open();
    ASSERT_TRUE(socket);
    // An unbound socket has no port yet, which reads as 0.
    EXPECT_EQ(socket->local_port(), 0);
    // No IPv4 datagram holds this much.
    const std::vector<std::uint8_t> too_long(70000);
    // The IPv4 length field has 16 bits, so a packet ends at 65535 bytes and the system refuses
    // 70000 before anything is sent.
    EXPECT_FALSE(socket->send_to(too_long, Network::address_from_text("127.0.0.1"), 9));
    EXPECT_TRUE(socket->last_error());
    // The system's own words, not a placeholder for a code the C++ library does not know.
    const std::string why = socket->last_error().message();
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(why.find("Unknown error"), std::string::npos) << why;
    // The same refusal has to come through when a source address is given.
    EXPECT_FALSE(socket->send_to(too_long, Network::address_from_text("127.0.0.1"), 9,
                                 Network::address_from_text("127.0.1.7")));
    EXPECT_TRUE(socket->last_error());
}

}  // namespace
