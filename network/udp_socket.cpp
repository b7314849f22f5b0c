#include "network/udp_socket.h"

#ifdef _WIN32
#include <winsock2.h>

#include <mswsock.h>
#include <ws2tcpip.h>

#include "platform/win32/wide_text.h"
#else
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>

namespace Network {

namespace {

#ifdef _WIN32
// Winsock is started once for the process and stays started until it ends.
struct Winsock {
    Winsock() {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
    }
};

// Winsock's errors in the system's words; the C++ library of mingw-w64 knows only the C
// library's errors.
class WinsockCategory final : public std::error_category {
  public:
    const char* name() const noexcept override { return "winsock"; }
    std::string message(int code) const override {
        wchar_t* text = nullptr;
        const DWORD length = FormatMessageW(
            FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        std::wstring words(text, length);
        LocalFree(text);
        while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' ||
                                  words.back() == L'.' || words.back() == L' ')) {
            words.pop_back();
        }
        return words.empty() ? "Winsock error " + std::to_string(code) : platform::utf8_text(words);
    }
};

std::error_code system_error() {
    static const WinsockCategory winsock;
    return std::error_code(WSAGetLastError(), winsock);
}

int close(SOCKET descriptor) {
    return ::closesocket(descriptor);
}

// Winsock's option calls take the value as bytes.
int setsockopt(SOCKET descriptor, int level, int name, const int* value, int size) {
    return ::setsockopt(descriptor, level, name, reinterpret_cast<const char*>(value), size);
}
int getsockopt(SOCKET descriptor, int level, int name, int* value, int* size) {
    return ::getsockopt(descriptor, level, name, reinterpret_cast<char*>(value), size);
}
#else
std::error_code system_error() {
    return std::error_code(errno, std::generic_category());
}
#endif

}  // namespace

std::optional<UdpSocket> UdpSocket::open(std::error_code& error) {
#ifdef _WIN32
    static const Winsock started;
    const SOCKET descriptor =
        WSASocketW(AF_INET, SOCK_DGRAM, IPPROTO_UDP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
    if (descriptor == INVALID_SOCKET) {
        error = system_error();
        return std::nullopt;
    }
    // A port-unreachable answer to an earlier datagram would otherwise fail the next receive.
    BOOL report_unreachable = FALSE;
    DWORD returned = 0;
    WSAIoctl(descriptor, SIO_UDP_CONNRESET, &report_unreachable, sizeof report_unreachable, nullptr,
             0, &returned, nullptr, nullptr);
#else
    const int descriptor = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        error = system_error();
        return std::nullopt;
    }
#endif
    error.clear();
    return UdpSocket(descriptor);
}

std::optional<UdpSocket> UdpSocket::open() {
    std::error_code ignored;
    return open(ignored);
}

UdpSocket::UdpSocket(UdpSocket&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, no_descriptor)),
      last_error_(other.last_error_) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    std::swap(last_error_, other.last_error_);
    return *this;
}

UdpSocket::~UdpSocket() {
    if (descriptor_ != no_descriptor) {
        close(descriptor_);
    }
}

bool UdpSocket::failed() {
    last_error_ = system_error();
    return false;
}

bool UdpSocket::bind(std::uint32_t address, std::uint16_t port) {
    const int on = 1;
    setsockopt(descriptor_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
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

bool UdpSocket::enable_destination_address() {
#ifdef _WIN32
    last_error_ = std::make_error_code(std::errc::operation_not_supported);
    return false;
#else
    const int on = 1;
    return setsockopt(descriptor_, IPPROTO_IP, IP_PKTINFO, &on, sizeof on) == 0 || failed();
#endif
}

bool UdpSocket::enable_broadcast() {
    const int on = 1;
    return setsockopt(descriptor_, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) == 0 || failed();
}

int UdpSocket::set_receive_buffer(int bytes) {
#ifdef _WIN32
    setsockopt(descriptor_, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
#else
    // SO_RCVBUFFORCE passes the system limit (net.core.rmem_max) but needs CAP_NET_ADMIN;
    // SO_RCVBUF is capped at that limit.
    if (::setsockopt(descriptor_, SOL_SOCKET, SO_RCVBUFFORCE, &bytes, sizeof bytes) != 0) {
        ::setsockopt(descriptor_, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
    }
#endif
    int granted = 0;
    socklen_t size = sizeof granted;
    getsockopt(descriptor_, SOL_SOCKET, SO_RCVBUF, &granted, &size);
    return granted;
}

bool UdpSocket::send_to(std::span<const std::uint8_t> datagram, std::uint32_t address,
                        std::uint16_t port, std::optional<std::uint32_t> source) {
    sockaddr_in destination{};
    destination.sin_family = AF_INET;
    destination.sin_port = htons(port);
    destination.sin_addr.s_addr = address;
#ifdef _WIN32
    if (source) {
        // The datagram leaves through a socket bound to the source address, the way of sending
        // from a chosen address that every Winsock has.
        std::optional<UdpSocket> from = open(last_error_);
        if (!from) {
            return false;
        }
        if (!from->bind(*source, 0) || !from->send_to(datagram, address, port)) {
            last_error_ = from->last_error();
            return false;
        }
        return true;
    }
    const int sent = ::sendto(descriptor_, reinterpret_cast<const char*>(datagram.data()),
                              static_cast<int>(datagram.size()), 0,
                              reinterpret_cast<const sockaddr*>(&destination), sizeof destination);
    if (sent < 0) {
        return failed();
    }
#else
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
#endif
    if (sent != static_cast<std::ptrdiff_t>(datagram.size())) {
        last_error_ = std::make_error_code(std::errc::message_size);
        return false;
    }
    return true;
}

bool UdpSocket::wait_readable(std::chrono::milliseconds timeout) {
    UdpSocket* const self = this;
    const std::optional<std::vector<bool>> readable = wait_readable(std::span(&self, 1), timeout);
    return readable && readable->front();
}

std::optional<std::vector<bool>> UdpSocket::wait_readable(std::span<UdpSocket* const> sockets,
                                                          std::chrono::milliseconds timeout) {
    // poll rather than select: select cannot watch a descriptor numbered FD_SETSIZE or above,
    // nor, on Windows, more than FD_SETSIZE sockets.
#ifdef _WIN32
    std::vector<WSAPOLLFD> watched;
    for (const UdpSocket* socket : sockets) {
        watched.push_back({socket->descriptor_, POLLRDNORM, 0});
    }
    const int ready = ::WSAPoll(watched.data(), static_cast<ULONG>(watched.size()),
                                timeout.count() < 0 ? -1 : static_cast<INT>(timeout.count()));
#else
    std::vector<pollfd> watched;
    for (const UdpSocket* socket : sockets) {
        watched.push_back({socket->descriptor_, POLLIN, 0});
    }
    const int ready = ::poll(watched.data(), watched.size(),
                             timeout.count() < 0 ? -1 : static_cast<int>(timeout.count()));
#endif
    if (ready < 0) {
        for (UdpSocket* socket : sockets) {
            socket->failed();
        }
        return std::nullopt;
    }
    std::vector<bool> readable(sockets.size(), false);
    for (std::size_t i = 0; ready > 0 && i < watched.size(); ++i) {
        // An error or a hang-up counts too: the receive that follows reports it.
        readable[i] = watched[i].revents != 0;
    }
    return readable;
}

std::optional<UdpSocket::Received> UdpSocket::receive(std::span<std::uint8_t> buffer) {
    sockaddr_in source{};
    socklen_t source_size = sizeof source;
#ifdef _WIN32
    const int capacity = static_cast<int>(std::min<std::size_t>(buffer.size(), INT_MAX));
    int length = ::recvfrom(descriptor_, reinterpret_cast<char*>(buffer.data()), capacity, 0,
                            reinterpret_cast<sockaddr*>(&source), &source_size);
    // Winsock fills the buffer with the front of a longer datagram and reports it as an error.
    if (length < 0 && WSAGetLastError() == WSAEMSGSIZE) {
        length = capacity;
    }
#else
    iovec data{buffer.data(), buffer.size()};
    msghdr message{};
    message.msg_name = &source;
    message.msg_namelen = source_size;
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    // Packet information, where asked for, tells the datagram's destination.
    alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(in_pktinfo))> control{};
    message.msg_control = control.data();
    message.msg_controllen = control.size();
    const ssize_t length = ::recvmsg(descriptor_, &message, 0);
#endif
    if (length < 0) {
        failed();
        return std::nullopt;
    }
    Received received{static_cast<std::size_t>(length), source.sin_addr.s_addr,
                      ntohs(source.sin_port)};
#ifndef _WIN32
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr;
         header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level == IPPROTO_IP && header->cmsg_type == IP_PKTINFO) {
            in_pktinfo info{};
            std::memcpy(&info, CMSG_DATA(header), sizeof info);
            received.destination = info.ipi_addr.s_addr;
        }
    }
#endif
    return received;
}

}  // namespace Network
