/*
 * Checks the member counts of a 360-member bit set by making them three ways: through a function
 * marked for the dispatched loops, through the same methods called directly, and by testing one
 * member after another. The last way uses no bit counting and serves as the expected result.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/bit_set.h"

namespace {

using Set = BitSet<360>;

struct Counts {
    int members = 0;
    int common = 0;
    friend bool operator==(const Counts&, const Counts&) = default;
};

// The counts as the marked search loops make them: on a CPU with popcnt, with the instruction.
BIT_COUNTING_LOOP Counts dispatched_counts(const Set& a, const Set& b) {
    return {a.count(), a.count_common(b)};
}

// The counts one member at a time, with no bit counting at all.
Counts counts_by_testing(const Set& a, const Set& b) {
    Counts counts;
    for (int i = 0; i < Set::size; ++i) {
        counts.members += a.test(i) ? 1 : 0;
        counts.common += a.test(i) && b.test(i) ? 1 : 0;
    }
    return counts;
}

Set members(const std::vector<int>& of) {
    Set set;
    for (const int i : of) {
        set.set(i);
    }
    return set;
}

// The members from, from + step and so on: every(2, 1) holds 1, 3, ... 359.
Set every(int step, int from = 0) {
    Set set;
    for (int i = from; i < Set::size; i += step) {
        set.set(i);
    }
    return set;
}

struct Pattern {
    std::string what;
    Set a;
    Set b;
};

TEST(BitCounting, TheDispatchedLoopCountsAsThePortableCode) {
    // Taken as 64-bit words, 360 is 5 x 64 + 40, so the last word is only partly used; 63 and 64,
    // or 319 and 320, lie on either side of an edge. The multiples of 3 and of 5 share those of
    // 15: 120 members, 24 of them in common.
    const std::vector<Pattern> patterns{
        {"empty", {}, {}},
        {"full", Set::all(), Set::all()},
        {"full_and_empty", Set::all(), {}},
        {"word_edges", members({0, 63, 64, 127, 128, 191, 192, 255, 256, 319, 320, 359}),
         members({63, 64, 200, 359})},
        {"last_member_only", members({359}), Set::all()},
        {"every_other", every(2), every(2, 1)},
        {"every_third_and_fifth", every(3), every(5)},
        {"complements", every(7).complement(), every(7)},
        {"a_half_circle", Set::all().without(every(1, 180)), every(4)},
    };
    for (const Pattern& p : patterns) {
        const Counts expected = counts_by_testing(p.a, p.b);
        EXPECT_EQ(dispatched_counts(p.a, p.b), expected) << p.what;
        EXPECT_EQ((Counts{p.a.count(), p.a.count_common(p.b)}), expected) << p.what;
    }
}

}  // namespace
