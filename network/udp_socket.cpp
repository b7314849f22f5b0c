#include "network/udp_socket.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace Network {

std::optional<UdpSocket> UdpSocket::open() {
    const int descriptor = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (descriptor < 0) {
        return std::nullopt;
    }
    return UdpSocket(descriptor);
}

UdpSocket::UdpSocket(UdpSocket&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

UdpSocket::~UdpSocket() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

bool UdpSocket::enable_broadcast() {
    const int on = 1;
    return ::setsockopt(descriptor_, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) == 0;
}

int UdpSocket::set_receive_buffer(int bytes) {
    // SO_RCVBUFFORCE passes the system limit (net.core.rmem_max) but needs CAP_NET_ADMIN;
    // SO_RCVBUF is capped at that limit.
    if (::setsockopt(descriptor_, SOL_SOCKET, SO_RCVBUFFORCE, &bytes, sizeof bytes) != 0) {
        ::setsockopt(descriptor_, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
    }
    int granted = 0;
    socklen_t size = sizeof granted;
    ::getsockopt(descriptor_, SOL_SOCKET, SO_RCVBUF, &granted, &size);
    return granted;
}

bool UdpSocket::send_to(std::span<const std::uint8_t> datagram, std::uint32_t address,
                        std::uint16_t port) {
    sockaddr_in destination{};
    destination.sin_family = AF_INET;
    destination.sin_port = htons(port);
    destination.sin_addr.s_addr = address;
    const ssize_t sent =
        ::sendto(descriptor_, datagram.data(), datagram.size(), 0,
                 reinterpret_cast<const sockaddr*>(&destination), sizeof destination);
    return sent == static_cast<ssize_t>(datagram.size());
}

bool UdpSocket::wait_readable(std::chrono::milliseconds timeout) {
    // poll rather than select: select cannot watch a descriptor numbered FD_SETSIZE or above.
    pollfd watched{descriptor_, POLLIN, 0};
    return ::poll(&watched, 1, static_cast<int>(timeout.count())) > 0;
}

std::optional<UdpSocket::Received> UdpSocket::receive(std::span<std::uint8_t> buffer) {
    sockaddr_in source{};
    socklen_t source_size = sizeof source;
    const ssize_t length = ::recvfrom(descriptor_, buffer.data(), buffer.size(), 0,
                                      reinterpret_cast<sockaddr*>(&source), &source_size);
    if (length < 0) {
        return std::nullopt;
    }
    return Received{static_cast<std::size_t>(length), source.sin_addr.s_addr};
}

}  // namespace Network
