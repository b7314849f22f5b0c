#pragma once

#include <string>
#include <string_view>

namespace platform {

// The programs keep their texts in UTF-8; the Win32 calls take and give UTF-16. Bytes that are
// no UTF-8 become U+FFFD.
std::wstring wide_text(std::string_view utf8);
std::string utf8_text(std::wstring_view wide);

}  // namespace platform
