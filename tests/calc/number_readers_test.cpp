/*
 * Runs texts through the two edit readers and compares the success flag and the number. Both
 * tables go through expect_read and differ in how strictly a leading zero is refused: "0.5" is a
 * number to the physical reader but not to the angle reader.
 */
#include "calc/number_readers.h"

#include <gtest/gtest.h>

#include <locale>
#include <string>

namespace {

struct ReaderCase {
    std::string text;
    int ok;
    double value;  // checked only when ok is 1
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReaderCase.
void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class PhysicalEditContent : public testing::TestWithParam<ReaderCase> {};
class AngleEditContent : public testing::TestWithParam<ReaderCase> {};

void expect_read(void (*reader)(std::string_view, double&, int&), const ReaderCase& c) {
    // No case expects these starting values, so a reader that leaves ok unset, or value unset on
    // success, fails.
    double value = -99.0;
    int ok = -1;
    reader(c.text, value, ok);
    EXPECT_EQ(ok, c.ok);
    if (c.ok == 1) {
        EXPECT_DOUBLE_EQ(value, c.value);
    }
}

// Trailing text ends the number instead of refusing it: "1.5x" gives 1.5 and "1,5" gives 1.
TEST_P(PhysicalEditContent, ReadsLikeTheClassicStreamWithTheLeadingZeroRule) {
    expect_read(get_physical_edit_content, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Texts, PhysicalEditContent,
                         testing::Values(ReaderCase{"0", 1, 0.0}, ReaderCase{"0.5", 1, 0.5},
                                         ReaderCase{".5", 1, 0.5}, ReaderCase{"05", 0, 0},
                                         ReaderCase{"00.5", 0, 0}, ReaderCase{"0e1", 0, 0},
                                         ReaderCase{"", 0, 0}, ReaderCase{".", 0, 0},
                                         ReaderCase{"abc", 0, 0}, ReaderCase{"1.5x", 1, 1.5},
                                         ReaderCase{"  2", 1, 2.0}, ReaderCase{"1e3", 1, 1000.0},
                                         ReaderCase{"5.", 1, 5.0}, ReaderCase{"+5", 1, 5.0},
                                         ReaderCase{"-3", 1, -3.0}, ReaderCase{"1,5", 1, 1.0},
                                         ReaderCase{"1e999", 0, 0}));

TEST_P(AngleEditContent, RefusesAnyLeadingZeroOfALongerText) {
    expect_read(get_angle_edit_content, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Texts, AngleEditContent,
                         testing::Values(ReaderCase{"0", 1, 0.0}, ReaderCase{"05", 0, 0},
                                         ReaderCase{"0.5", 0, 0}, ReaderCase{"45", 1, 45.0},
                                         ReaderCase{"179.5", 1, 179.5}, ReaderCase{".5", 1, 0.5},
                                         ReaderCase{"", 0, 0}, ReaderCase{"x", 0, 0}));

// A decimal comma in the program's global locale must not change how edits are read.
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(NumberReaders, IgnoreTheGlobalLocale) {
    // The new locale owns the facet and deletes it, so nothing is freed here.
    const std::locale previous = std::locale::global(std::locale(std::locale(), new DecimalComma));
    double value = 0;
    int ok = 0;
    get_physical_edit_content("2.5", value, ok);
    std::locale::global(previous);
    EXPECT_EQ(ok, 1);
    // A stream using the comma would stop at the point and still succeed with 2, which the check
    // of ok alone would miss.
    EXPECT_DOUBLE_EQ(value, 2.5);
}

}  // namespace
