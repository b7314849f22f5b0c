#pragma once

#include <netinet/in.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// The simulator's socket: bound to a port, it receives DiscoveryRequests and sends replies,
// each from the source address of the scanner sending it.
class Responder {
  public:
    // Binds address:port (network byte order address; port 0 picks a free one). Datagrams to
    // the broadcast addresses of the networks reaching this host arrive when the address is
    // INADDR_ANY.
    static std::optional<Responder> open(std::uint32_t address, std::uint16_t port,
                                         std::string& error);

    Responder(Responder&& other) noexcept;
    Responder(const Responder&) = delete;
    Responder& operator=(const Responder&) = delete;
    Responder& operator=(Responder&&) = delete;
    ~Responder();

    std::uint16_t port() const;

    enum class Wait { request, other, timeout, interrupted };
    // Waits for the next datagram; `other` when it was no DiscoveryRequest. A negative timeout
    // waits without end. On `request`, requester holds the sender.
    Wait wait_for_request(std::chrono::milliseconds timeout, sockaddr_in& requester);

    // One datagram to `to`, from `source` (network byte order) when given.
    bool send(std::span<const std::uint8_t> datagram, const sockaddr_in& to,
              std::optional<std::uint32_t> source);

  private:
    explicit Responder(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};
