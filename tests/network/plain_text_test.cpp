#include "network/plain_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A UTF-8 text from the system, such as an adapter's description, loses every control character
// that could steer a terminal, C1 among them, in either of its forms, and keeps the rest.
TEST(Printable, ReplacesC0DelAndC1ControlsAndKeepsOtherCharacters) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"eth0 \x1B[2J\t\x7F", "eth0 ?[2J??"},
        {"VRX \u0085\u009b[2J\u009d0;x\u0007", "VRX ??[2J?0;x?"},
        {"8-bit \x9B[2J \x90", "8-bit ?[2J ?"},
        {"M\u00fcller \u00a0\u20ac \xE9", "M\u00fcller \u00a0\u20ac \xE9"},
        {"cut \xC2", "cut \xC2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Network::printable(c.text), c.shown) << c.text;
    }
}

}  // namespace
