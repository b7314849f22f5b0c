/*
 * Checks json_string against a table of texts and the exact literals expected, quotes included.
 */
#include "support/json_text.h"

#include <gtest/gtest.h>

#include <string>

TEST(JsonString, EscapesWhatJsonRequiresAndPassesTheRest) {
    struct Case {
        std::string text;
        std::string literal;
    };
    // The NUL case gives its length, as the string would otherwise end at "x". U+0080 to U+009F
    // are escaped, but 0x7F, U+00A0 and a lone lead byte pass unchanged.
    const Case cases[] = {
        {"", R"("")"},
        {"VRX 410", R"("VRX 410")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"C:\\docs", R"("C:\\docs")"},
        {"a\nb\rc\td", R"("a\nb\rc\td")"},
        {std::string("x\0y", 3), R"("x\u0000y")"},
        {"\x01\x1f", R"("\u0001\u001f")"},
        {"\x7f", "\"\x7f\""},
        {"360\u00b0 \u00fc", "\"360\u00b0 \u00fc\""},
        {"\u0080\u009b[2J\u009f\u00a0", R"("\u0080\u009b[2J\u009f)"
                                        "\u00a0\""},
        {"\xC2", "\"\xC2\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(json_string(c.text), c.literal) << c.literal;
    }
}
