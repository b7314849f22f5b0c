#include "tools/zenk_simulator/responder.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "network/discovery_datagrams.h"

std::optional<Responder> Responder::open(std::uint32_t address, std::uint16_t port,
                                         std::string& error) {
    const int descriptor = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (descriptor < 0) {
        error = std::string("socket: ") + std::strerror(errno);
        return std::nullopt;
    }
    Responder responder(descriptor);
    const int on = 1;
    ::setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    local.sin_addr.s_addr = address;
    if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        error = std::string("bind: ") + std::strerror(errno);
        return std::nullopt;
    }
    return responder;
}

Responder::Responder(Responder&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

Responder::~Responder() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

std::uint16_t Responder::port() const {
    sockaddr_in local{};
    socklen_t size = sizeof local;
    ::getsockname(descriptor_, reinterpret_cast<sockaddr*>(&local), &size);
    return ntohs(local.sin_port);
}

Responder::Wait Responder::wait_for_request(std::chrono::milliseconds timeout,
                                            sockaddr_in& requester) {
    static const Network::DiscoveryDatagram request = Network::build_discovery_request();
    pollfd watched{descriptor_, POLLIN, 0};
    const int ready = ::poll(&watched, 1, static_cast<int>(timeout.count()));
    if (ready < 0) {
        return Wait::interrupted;
    }
    if (ready == 0) {
        return Wait::timeout;
    }
    std::array<std::uint8_t, Network::discovery_datagram_size + 1> buffer{};
    socklen_t size = sizeof requester;
    const ssize_t length = ::recvfrom(descriptor_, buffer.data(), buffer.size(), 0,
                                      reinterpret_cast<sockaddr*>(&requester), &size);
    if (length == static_cast<ssize_t>(request.size()) &&
        std::equal(request.begin(), request.end(), buffer.begin())) {
        return Wait::request;
    }
    return Wait::other;
}

bool Responder::send(std::span<const std::uint8_t> datagram, const sockaddr_in& to,
                     std::optional<std::uint32_t> source) {
    iovec data{const_cast<std::uint8_t*>(datagram.data()), datagram.size()};
    msghdr message{};
    message.msg_name = const_cast<sockaddr_in*>(&to);
    message.msg_namelen = sizeof to;
    message.msg_iov = &data;
    message.msg_iovlen = 1;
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
    return ::sendmsg(descriptor_, &message, 0) == static_cast<ssize_t>(datagram.size());
}
