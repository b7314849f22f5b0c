/*
 * Checks that shifting a 180-member bit set moves its members by the given distance and drops
 * those that leave the range 0 to 179.
 */
#include <gtest/gtest.h>

#include <vector>

#include "calc/bit_set.h"

namespace {

using Set = BitSet<180>;

Set members(const std::vector<int>& of) {
    Set set;
    for (const int i : of) {
        set.set(i);
    }
    return set;
}

// Members one by one: where each lands, across word boundaries and off either end.
TEST(BitSet, ShiftsMoveEveryMemberAndDropThoseOffTheEnds) {
    const Set set = members({0, 1, 63, 64, 100, 127, 128, 179});
    struct Case {
        int by;
        std::vector<int> up;
        std::vector<int> down;
    };
    // Up by 63 takes 100 to 163, while 127 would land on 190 and is dropped; down by 63 takes 179
    // to 116 and drops 0 and 1. A shift by 180 leaves nothing.
    const Case cases[] = {
        {0, {0, 1, 63, 64, 100, 127, 128, 179}, {0, 1, 63, 64, 100, 127, 128, 179}},
        {1, {1, 2, 64, 65, 101, 128, 129}, {0, 62, 63, 99, 126, 127, 178}},
        {63, {63, 64, 126, 127, 163}, {0, 1, 37, 64, 65, 116}},
        {64, {64, 65, 127, 128, 164}, {0, 36, 63, 64, 115}},
        {100, {100, 101, 163, 164}, {0, 27, 28, 79}},
        {179, {179}, {0}},
        {180, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(set.shifted_up(c.by), members(c.up)) << "up by " << c.by;
        EXPECT_EQ(set.shifted_down(c.by), members(c.down)) << "down by " << c.by;
    }
}

}  // namespace
