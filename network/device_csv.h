#pragma once

#include <span>
#include <string>

namespace Network {

struct ZenkDevice;

// The devices as comma-separated values in UTF-8, in the order given: a header row, then one
// row per device with the number the table shows (id + 1), name, serial number, version, IP
// address, the adapter the reply came in on and the services offered. Texts as the table shows
// them, without control characters; quoting as RFC 4180 has it.
std::string device_csv(std::span<const ZenkDevice* const> devices);

}  // namespace Network
