#pragma once

#include <string>
#include <string_view>

namespace Network {

// The UTF-8 text with every control character replaced by '?', so that it cannot steer a
// terminal or break a line, a cell or a tab-separated row: C0, DEL, C1 (U+0080 to U+009F, one
// '?' each) and a byte 0x80 to 0x9F that is no part of a UTF-8 character (an 8-bit C1 control).
std::string printable(std::string_view text);

// A device text as the table shows it, in UTF-8: its bytes up to the first NUL, decoded as
// Latin-1, with every control character (C0, DEL and C1) replaced by '?'.
std::string plain_device_text(std::string_view bytes);

}  // namespace Network
