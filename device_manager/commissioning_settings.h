#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Registry;
}

// What the device table keeps for commissioning in the user's tools key.

// The saved device list the table was last compared with ("plan_file"); nothing when none is
// kept.
std::optional<std::string> read_plan_file(platform::Registry& registry);

// Keeps the list's file name for the next start; an empty name forgets it. False when the key
// could not be opened or written.
bool write_plan_file(platform::Registry& registry, const std::string& path);

// The addresses (network byte order) that every discovery asks as well: the list kept as the
// text "probe_addresses", in the form of the -probe option. Nothing when none is kept; nothing,
// with the reason in error, for a list that is malformed.
std::optional<std::vector<std::uint32_t>> read_probe_addresses(platform::Registry& registry,
                                                               std::string& error);
