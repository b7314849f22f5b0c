#pragma once

#include <QString>
#include <string>

// A narrow text of the programs (catalogue terms, titles, addresses, messages) for the screen: its
// bytes decoded as UTF-8, the platform's narrow encoding. Device texts from the network are
// Latin-1 instead.
inline QString utf8_text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
