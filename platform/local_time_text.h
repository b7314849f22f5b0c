#pragma once

#include <string>

namespace platform {

// The local time now in ISO 8601 with its offset from UTC: "2027-01-02T11:20:03+0100".
std::string local_time_text();

}  // namespace platform
