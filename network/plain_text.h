#pragma once

#include <string>
#include <string_view>

namespace Network {

// The text with every C0 control character and DEL replaced by '?', so that it cannot steer a
// terminal or break a line, a cell or a tab-separated row.
std::string printable(std::string text);

// A device text as the table shows it, in UTF-8: its bytes up to the first NUL, decoded as
// Latin-1, with every control character (C0, DEL and C1) replaced by '?'.
std::string plain_device_text(std::string_view bytes);

}  // namespace Network
