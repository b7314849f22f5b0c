#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Network {

// The most addresses one network of a probe list may have: a /20.
inline constexpr std::size_t largest_probe_network = 4096;
// The most addresses a whole probe list may name.
inline constexpr std::size_t largest_probe_list = 65536;

// The addresses (network byte order) that a probe list names, in its order, each once. The list
// holds addresses and a.b.c.d/n networks separated by commas, spaces around them ignored; a
// network stands for its host addresses (without the network and broadcast address, but for a
// /31 and /32) and may have at most 4096 addresses. Nothing (the entry and what is wrong with it
// in error) for an entry that is neither, a larger network or a list of more than 65536
// addresses.
std::optional<std::vector<std::uint32_t>> parse_probe_addresses(std::string_view list,
                                                                std::string& error);

}  // namespace Network
