#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

namespace Network {

// An IPv4 datagram socket, closed when the object goes away: unbound for the discovery, bound to
// a port for the simulator. Addresses are in network byte order, ports in host byte order. An
// operation that fails returns false (or nothing) and leaves the system's reason in last_error.
class UdpSocket {
  public:
    // A new socket, or nothing (with the reason in `error`) when the system refuses one.
    static std::optional<UdpSocket> open(std::error_code& error);
    static std::optional<UdpSocket> open();

    UdpSocket(UdpSocket&& other) noexcept;
    UdpSocket& operator=(UdpSocket&& other) noexcept;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket();

    // Listens on address:port (port 0 picks a free one), sharing the port with other sockets
    // that ask for it as well. With INADDR_ANY the broadcasts of every network reaching this host
    // arrive.
    bool bind(std::uint32_t address, std::uint16_t port);
    // The port the socket is bound to; 0 when it is not.
    std::uint16_t local_port() const;

    bool enable_broadcast();

    // Has receive tell the address each datagram was sent to: the own address it came to, or
    // the broadcast address. Linux only; elsewhere false, and the address stays unknown.
    bool enable_destination_address();

    // Asks for a receive buffer of `bytes` (beyond the system's limit when the process may)
    // and returns the size the system granted.
    int set_receive_buffer(int bytes);

    // One datagram to address:port, sent from the local address `source` when one is given.
    bool send_to(std::span<const std::uint8_t> datagram, std::uint32_t address, std::uint16_t port,
                 std::optional<std::uint32_t> source = std::nullopt);

    // Waits until a datagram can be received; false on timeout, on a signal or on an error. A
    // negative timeout waits without end.
    bool wait_readable(std::chrono::milliseconds timeout);
    // The same for many sockets at once: gives, socket by socket, whether a datagram can be
    // received (all false on timeout); nothing on a signal or an error, which becomes every
    // socket's last error.
    static std::optional<std::vector<bool>> wait_readable(std::span<UdpSocket* const> sockets,
                                                          std::chrono::milliseconds timeout);

    struct Received {
        std::size_t length;         // bytes received into the buffer
        std::uint32_t sender;       // source address
        std::uint16_t sender_port;  // source port
        // The address the datagram was sent to, when enable_destination_address asked for it.
        std::optional<std::uint32_t> destination = std::nullopt;
    };
    // One datagram into buffer, or nothing on a receive error. A datagram longer than the
    // buffer is cut to it.
    std::optional<Received> receive(std::span<std::uint8_t> buffer);

    // Why the last operation that failed failed.
    std::error_code last_error() const { return last_error_; }

  private:
#ifdef _WIN32
    using Descriptor = std::uintptr_t;  // a Winsock SOCKET
    static constexpr Descriptor no_descriptor = ~Descriptor{0};
#else
    using Descriptor = int;
    static constexpr Descriptor no_descriptor = -1;
#endif

    explicit UdpSocket(Descriptor descriptor) : descriptor_(descriptor) {}

    // false, with the system's error (errno, or WSAGetLastError on Windows) kept as the last
    // error.
    bool failed();

    Descriptor descriptor_;
    std::error_code last_error_;
};

}  // namespace Network
