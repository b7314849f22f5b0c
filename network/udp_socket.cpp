#include "network/udp_socket.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace Network {

std::optional<UdpSocket> UdpSocket::open(std::error_code& error) {
    const int descriptor = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        error = std::error_code(errno, std::generic_category());
        return std::nullopt;
    }
    error.clear();
    return UdpSocket(descriptor);
}

std::optional<UdpSocket> UdpSocket::open() {
    std::error_code ignored;
    return open(ignored);
}

UdpSocket::UdpSocket(UdpSocket&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), last_error_(other.last_error_) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    std::swap(last_error_, other.last_error_);
    return *this;
}

UdpSocket::~UdpSocket() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

bool UdpSocket::failed() {
    last_error_ = std::error_code(errno, std::generic_category());
    return false;
}

bool UdpSocket::bind(std::uint32_t address, std::uint16_t port) {
    const int on = 1;
    ::setsockopt(descriptor_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    local.sin_addr.s_addr = address;
    return ::bind(descriptor_, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 ||
           failed();
}

std::uint16_t UdpSocket::local_port() const {
    sockaddr_in local{};
    socklen_t size = sizeof local;
    if (::getsockname(descriptor_, reinterpret_cast<sockaddr*>(&local), &size) != 0) {
        return 0;
    }
    return ntohs(local.sin_port);
}

bool UdpSocket::enable_broadcast() {
    const int on = 1;
    return ::setsockopt(descriptor_, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) == 0 || failed();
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
                        std::uint16_t port, std::optional<std::uint32_t> source) {
    sockaddr_in destination{};
    destination.sin_family = AF_INET;
    destination.sin_port = htons(port);
    destination.sin_addr.s_addr = address;
    iovec data{const_cast<std::uint8_t*>(datagram.data()), datagram.size()};
    msghdr message{};
    message.msg_name = &destination;
    message.msg_namelen = sizeof destination;
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    // The source address travels as packet information beside the datagram.
    alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(in_pktinfo))> control{};
    if (source) {
        message.msg_control = control.data();
        message.msg_controllen = control.size();
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = IPPROTO_IP;
        header->cmsg_type = IP_PKTINFO;
        header->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
        in_pktinfo info{};
        info.ipi_spec_dst.s_addr = *source;
        std::memcpy(CMSG_DATA(header), &info, sizeof info);
    }
    const ssize_t sent = ::sendmsg(descriptor_, &message, 0);
    if (sent < 0) {
        return failed();
    }
    if (sent != static_cast<ssize_t>(datagram.size())) {
        last_error_ = std::make_error_code(std::errc::message_size);
        return false;
    }
    return true;
}

bool UdpSocket::wait_readable(std::chrono::milliseconds timeout) {
    // poll rather than select: select cannot watch a descriptor numbered FD_SETSIZE or above.
    pollfd watched{descriptor_, POLLIN, 0};
    const int ready =
        ::poll(&watched, 1, timeout.count() < 0 ? -1 : static_cast<int>(timeout.count()));
    return ready > 0 || (ready < 0 && failed());
}

std::optional<UdpSocket::Received> UdpSocket::receive(std::span<std::uint8_t> buffer) {
    sockaddr_in source{};
    socklen_t source_size = sizeof source;
    const ssize_t length = ::recvfrom(descriptor_, buffer.data(), buffer.size(), 0,
                                      reinterpret_cast<sockaddr*>(&source), &source_size);
    if (length < 0) {
        failed();
        return std::nullopt;
    }
    return Received{static_cast<std::size_t>(length), source.sin_addr.s_addr,
                    ntohs(source.sin_port)};
}

}  // namespace Network
