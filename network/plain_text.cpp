#include "network/plain_text.h"

#include "network/latin1_text.h"

namespace Network {

namespace {

bool control(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

}  // namespace

std::string printable(std::string text) {
    for (char& c : text) {
        if (control(static_cast<unsigned char>(c))) {
            c = '?';
        }
    }
    return text;
}

std::string plain_device_text(std::string_view bytes) {
    std::string text(bytes.substr(0, bytes.find('\0')));
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (control(byte) || (byte >= 0x80 && byte < 0xA0)) {
            c = '?';
        }
    }
    return utf8_from_latin1(text);
}

}  // namespace Network
