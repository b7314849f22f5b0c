#pragma once

#include <string>
#include <string_view>

namespace Network {

// The UTF-8 text of bytes read as Latin-1, one character per byte, as the devices' texts are.
std::string utf8_from_latin1(std::string_view bytes);

}  // namespace Network
