#pragma once

#include <QString>
#include <string>

// A device text for the screen: its bytes decoded as Latin-1, one character per byte, up to the
// first NUL byte.
inline QString device_text(const std::string& bytes) {
    return QString::fromLatin1(bytes.c_str());
}
