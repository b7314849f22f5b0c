#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace Network {

// A datagram socket of the discovery: unbound, IPv4, closed when the object goes away.
class UdpSocket {
  public:
    // A new socket, or nothing when the system refuses one.
    static std::optional<UdpSocket> open();

    UdpSocket(UdpSocket&& other) noexcept;
    UdpSocket& operator=(UdpSocket&& other) noexcept;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket();

    bool enable_broadcast();

    // Asks for a receive buffer of `bytes` (beyond the system's limit when the process may)
    // and returns the size the system granted.
    int set_receive_buffer(int bytes);

    // One datagram to address:port (address in network byte order).
    bool send_to(std::span<const std::uint8_t> datagram, std::uint32_t address, std::uint16_t port);

    // Waits until a datagram can be received; false on timeout or error.
    bool wait_readable(std::chrono::milliseconds timeout);

    struct Received {
        std::size_t length;    // bytes received into the buffer
        std::uint32_t sender;  // source address, network byte order
    };
    // One datagram into buffer, or nothing on a receive error. A datagram longer than the
    // buffer is cut to it.
    std::optional<Received> receive(std::span<std::uint8_t> buffer);

  private:
    explicit UdpSocket(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

}  // namespace Network
