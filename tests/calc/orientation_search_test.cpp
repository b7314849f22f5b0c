#include "calc/orientation_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <vector>

namespace {

// Marks the label angles from `from` to `to`, circularly.
void mark(LabelAngleSet& set, int from, int to) {
    for (int j = (from + 360) % 360;; j = (j + 1) % 360) {
        set.set(j);
        if (j == (to + 360) % 360) {
            break;
        }
    }
}

// How far a random slot's arcs reach on either side of their centre.
struct ArcReach {
    int start_low;
    int start_high;
    int least;
    int most;
};
constexpr ArcReach wide_arcs{35, 75, 10, 90};
constexpr ArcReach narrow_arcs{8, 30, 4, 40};  // five slots leave angles unread

// A slot on a reduced grid that reads, at each orientation, two opposite arcs around a
// centre that turns with the orientation; the arcs' ends are its edges. The arcs' widths
// wander from one orientation to the next, and now and then one is much narrower.
SlotReadings random_slot(std::mt19937& random, int orientations, ArcReach reach = wide_arcs) {
    std::uniform_int_distribution<int> start(reach.start_low, reach.start_high);
    std::uniform_int_distribution<int> step(-6, 6);
    std::uniform_int_distribution<int> narrow(0, 9);
    int below = start(random);
    int above = start(random);
    SlotReadings slot;
    for (int o = 0; o < orientations; ++o) {
        below = std::clamp(below + step(random), reach.least, reach.most);
        above = std::clamp(above + step(random), reach.least, reach.most);
        const int shrink = narrow(random) == 0 ? 30 : 0;
        const int centre = o * 180 / orientations;
        LabelAngleSet reads;
        LabelAngleSet edges;
        for (const int middle : {centre, centre + 180}) {
            mark(reads, middle - below + shrink, middle + above);
            edges.set((middle - below + shrink + 360) % 360);
            edges.set((middle + above) % 360);
        }
        slot.reads.push_back(reads);
        slot.edges.push_back(edges);
    }
    return slot;
}

// The tolerance of a choice by its definition: the widest k for which every combination of
// offsets up to k, each slot on its own, stays on the grid and green.
int tolerance_by_definition(const std::vector<SlotReadings>& slots,
                            const std::vector<int>& chosen) {
    const int grid = static_cast<int>(slots.front().reads.size());
    int tolerance = -1;
    for (int k = 0; k < grid; ++k) {
        std::vector<int> offsets(slots.size(), -k);
        bool all_green = true;
        while (all_green) {
            std::vector<int> moved(slots.size());
            for (std::size_t s = 0; s < slots.size(); ++s) {
                moved[s] = chosen[s] + offsets[s];
            }
            const bool on_grid = std::all_of(moved.begin(), moved.end(),
                                             [grid](int o) { return o >= 0 && o < grid; });
            all_green = on_grid && gives_green_verdict(slots, moved);
            std::size_t s = 0;
            while (s < offsets.size() && offsets[s] == k) {
                offsets[s++] = -k;
            }
            if (s == offsets.size()) {
                break;
            }
            ++offsets[s];
        }
        if (!all_green) {
            break;
        }
        tolerance = k;
    }
    return tolerance;
}

// Every choice of orientations in slot order, smallest first.
template <typename F>
void for_every_choice(int slots, int grid, F&& f) {
    std::vector<int> chosen(static_cast<std::size_t>(slots), 0);
    for (;;) {
        f(chosen);
        std::size_t s = chosen.size();
        while (s > 0 && chosen[s - 1] == grid - 1) {
            chosen[--s] = 0;
        }
        if (s == 0) {
            return;
        }
        ++chosen[s - 1];
    }
}

int read_count(const std::vector<SlotReadings>& slots, const std::vector<int>& chosen) {
    LabelAngleSet read;
    for (std::size_t s = 0; s < slots.size(); ++s) {
        read |= slots[s].reads[static_cast<std::size_t>(chosen[s])];
    }
    return read.count();
}

struct BruteForce {
    int tolerance = -1;
    std::vector<int> orientations;
    int covered = 0;
};

BruteForce brute_force(const std::vector<SlotReadings>& slots) {
    BruteForce best;
    for_every_choice(static_cast<int>(slots.size()), static_cast<int>(slots.front().reads.size()),
                     [&](const std::vector<int>& chosen) {
                         const int tolerance = tolerance_by_definition(slots, chosen);
                         if (tolerance > best.tolerance) {
                             best.tolerance = tolerance;
                             best.orientations = chosen;
                         }
                         best.covered = std::max(best.covered, read_count(slots, chosen));
                     });
    return best;
}

struct ReducedGrid {
    int slots;
    int grid;
    bool equal_slots;  // all slots read alike, as scanners with the same mirror speed do
    unsigned seed;
};

void PrintTo(const ReducedGrid& grid, std::ostream* out) {
    *out << grid.slots << " slots on " << grid.grid << " orientations"
         << (grid.equal_slots ? ", equal" : "") << ", seed " << grid.seed;
}

class SearchAgainstBruteForce : public testing::TestWithParam<ReducedGrid> {};

TEST_P(SearchAgainstBruteForce, FindsTheWidestToleranceAndTheSmallestOrientations) {
    const ReducedGrid& grid = GetParam();
    std::mt19937 random(grid.seed);
    int green_cases = 0;
    int rounds_on_three_threads = 0;
    for (int round = 0; round < 12; ++round) {
        std::vector<SlotReadings> slots;
        for (int s = 0; s < grid.slots; ++s) {
            slots.push_back(grid.equal_slots && s > 0 ? slots.front()
                                                      : random_slot(random, grid.grid));
        }
        const BruteForce expected = brute_force(slots);
        for (const int threads : {1, 3}) {
            SearchControl control;
            control.threads = threads;
            control.share = {};  // every thread joins every pass
            const ToleranceSearch found = search_widest_tolerance(slots, {}, control);
            rounds_on_three_threads += found.threads == 3 ? 1 : 0;
            ASSERT_EQ(found.found, expected.tolerance >= 0) << "round " << round;
            EXPECT_EQ(found.tolerance, expected.tolerance) << "round " << round;
            if (found.found) {
                EXPECT_EQ(found.orientations, expected.orientations) << "round " << round;
                EXPECT_EQ(mounting_tolerance(slots, found.orientations), expected.tolerance);
            }
        }
        EXPECT_EQ(search_best_coverage(slots, {}).covered, expected.covered);
        green_cases += expected.tolerance >= 0 ? 1 : 0;
    }
    // The cases must exercise the search, not only its refusal, and with three slots or more
    // the nodes shared out to the threads.
    EXPECT_GT(green_cases, 0);
    EXPECT_EQ(rounds_on_three_threads > 0, grid.slots >= 3);
}

TEST(OrientationSearch, APassTakesMoreThreadsOnlyWhenItsWorkIsWorthThem) {
    std::mt19937 random(5);
    std::vector<SlotReadings> slots;
    for (int s = 0; s < 3; ++s) {
        slots.push_back(random_slot(random, 10));
    }
    SearchControl control;
    control.threads = 3;
    control.share = std::chrono::hours(1);
    const ToleranceSearch alone = search_widest_tolerance(slots, {}, control);
    EXPECT_EQ(alone.threads, 1);
    control.share = {};
    const ToleranceSearch shared = search_widest_tolerance(slots, {}, control);
    EXPECT_EQ(shared.threads, 3);
    EXPECT_EQ(shared.orientations, alone.orientations);
}

INSTANTIATE_TEST_SUITE_P(ReducedGrids, SearchAgainstBruteForce,
                         testing::Values(ReducedGrid{2, 18, false, 1}, ReducedGrid{2, 18, true, 2},
                                         ReducedGrid{3, 10, false, 3},
                                         ReducedGrid{3, 10, true, 4}));

// The most label angles any choice of orientations reads.
int most_read_by_any_choice(const std::vector<SlotReadings>& slots) {
    int most = 0;
    for_every_choice(
        static_cast<int>(slots.size()), static_cast<int>(slots.front().reads.size()),
        [&](const std::vector<int>& chosen) { most = std::max(most, read_count(slots, chosen)); });
    return most;
}

class CoverageAgainstBruteForce : public testing::TestWithParam<ReducedGrid> {};

TEST_P(CoverageAgainstBruteForce, ReadsTheMostThereIs) {
    const ReducedGrid& grid = GetParam();
    std::mt19937 random(grid.seed);
    for (int round = 0; round < 20; ++round) {
        std::vector<SlotReadings> slots;
        for (int s = 0; s < grid.slots; ++s) {
            slots.push_back(grid.equal_slots && s > 0
                                ? slots.front()
                                : random_slot(random, grid.grid, narrow_arcs));
        }
        const CoverageSearch found = search_best_coverage(slots, {});
        EXPECT_EQ(found.covered, most_read_by_any_choice(slots)) << "round " << round;
        ASSERT_EQ(found.orientations.size(), slots.size());
        EXPECT_EQ(read_count(slots, found.orientations), found.covered) << "round " << round;
        // Shared out to threads, the search finds the same orientations.
        SearchControl three;
        three.threads = 3;
        three.share = {};
        EXPECT_EQ(search_best_coverage(slots, three).orientations, found.orientations)
            << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(ReducedGrids, CoverageAgainstBruteForce,
                         testing::Values(ReducedGrid{3, 24, false, 5}, ReducedGrid{3, 24, true, 6},
                                         ReducedGrid{4, 12, false, 7}, ReducedGrid{4, 12, true, 8},
                                         ReducedGrid{5, 8, false, 9}, ReducedGrid{5, 8, true, 10}));

struct OrientationRange {
    int from;
    int to;  // inclusive; none when below from
};
constexpr OrientationRange none{1, 0};

// A slot on a 20-degree grid that reads the first half circle at some orientations and the
// second half at others.
SlotReadings half_circle_slot(OrientationRange first, OrientationRange second) {
    SlotReadings slot;
    for (int o = 0; o < 20; ++o) {
        LabelAngleSet reads;
        if (o >= first.from && o <= first.to) {
            mark(reads, 0, 179);
        }
        if (o >= second.from && o <= second.to) {
            mark(reads, 180, 359);
        }
        slot.reads.push_back(reads);
        slot.edges.emplace_back();
    }
    return slot;
}

// Slot A reads the first half circle at orientations 5 ... 9, slot B the second half at
// 10 ... 16, so the green choices form that rectangle on a 20-degree grid.
std::vector<SlotReadings> half_circle_slots() {
    return {half_circle_slot({5, 9}, none), half_circle_slot(none, {10, 16})};
}

TEST(MountingTolerance, IsTheDistanceToTheNearestBorderOfTheGreenChoices) {
    const std::vector<SlotReadings> slots = half_circle_slots();
    EXPECT_EQ(mounting_tolerance(slots, std::vector{7, 13}), 2);
    EXPECT_EQ(mounting_tolerance(slots, std::vector{6, 13}), 1);
    EXPECT_EQ(mounting_tolerance(slots, std::vector{7, 10}), 0);
    EXPECT_EQ(mounting_tolerance(slots, std::vector{4, 13}), -1);

    // Slot A's tolerance is at most 2 (7 in 5 ... 9); B reaches 2 first at 12.
    const ToleranceSearch found = search_widest_tolerance(slots, {}, {});
    EXPECT_EQ(found.tolerance, 2);
    const std::vector<int> tolerances = pair_tolerances(slots);
    EXPECT_EQ(tolerances[7 * 20 + 13], 2);
    EXPECT_EQ(tolerances[6 * 20 + 13], 1);
    EXPECT_EQ(tolerances[4 * 20 + 13], -1);
    EXPECT_EQ(found.orientations, (std::vector{7, 12}));
}

TEST(WidestTolerance, PrefersNoNoteThenTheLeastTurningThenTheSmallestOrientations) {
    // Of the widest tolerance 2, slot A has 7 only, slot B 12, 13 and 14 (see above); an equal
    // pair reads the first half at 2 ... 6 and the second at 12 ... 16, so its widest choices
    // are 4 and 14 either way round.
    const SlotReadings both = half_circle_slot({2, 6}, {12, 16});
    const std::vector<SlotReadings> equal{both, both};

    struct Case {
        const char* what;
        std::vector<SlotReadings> slots;
        std::vector<int> noted_b;  // orientations of the second slot that bring a note
        std::vector<int> current;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"nothing to prefer", half_circle_slots(), {}, {}, {7, 12}},
        {"nearest", half_circle_slots(), {}, {0, 14}, {7, 14}},
        {"nearest around the half circle", half_circle_slots(), {}, {7, 1}, {7, 14}},
        {"a slot without orientation", half_circle_slots(), {}, {7, -1}, {7, 12}},
        {"no note before nearness", half_circle_slots(), {12, 13}, {7, 12}, {7, 14}},
        {"all noted: the nearest", half_circle_slots(), {12, 13, 14}, {7, 13}, {7, 13}},
        {"equal slots swapped", equal, {}, {15, 3}, {14, 4}},
        {"equal slots in order", equal, {}, {}, {4, 14}},
    };
    for (const Case& c : cases) {
        std::vector<SlotReadings> slots = c.slots;
        for (const int o : c.noted_b) {
            slots[1].noted.set(o);
        }
        for (const int threads : {1, 3}) {
            SearchControl control;
            control.threads = threads;
            control.share = {};
            const ToleranceSearch found = search_widest_tolerance(slots, c.current, control);
            EXPECT_EQ(found.tolerance, 2) << c.what;
            EXPECT_EQ(found.orientations, c.expected) << c.what << ", " << threads << " threads";
        }
    }
}

TEST(MountingTolerance, CountsAnOrientationOffTheGridAsFailing) {
    std::vector<SlotReadings> slots = half_circle_slots();
    // Slot A reads its half at 0 ... 9 now: at 1 it may be off by only one degree.
    for (int o = 0; o < 5; ++o) {
        mark(slots[0].reads[static_cast<std::size_t>(o)], 0, 179);
    }
    EXPECT_EQ(mounting_tolerance(slots, std::vector{1, 13}), 1);
    EXPECT_EQ(mounting_tolerance(slots, std::vector{0, 13}), 0);
}

TEST(GreenVerdict, NeedsEveryEdgeReadByAnotherSlot) {
    std::vector<SlotReadings> slots = half_circle_slots();
    EXPECT_TRUE(gives_green_verdict(slots, std::vector{7, 13}));
    slots[0].edges[7].set(0);  // only slot A reads angle 0
    EXPECT_FALSE(gives_green_verdict(slots, std::vector{7, 13}));
    slots[1].reads[13].set(0);
    EXPECT_TRUE(gives_green_verdict(slots, std::vector{7, 13}));
}

TEST(OrientationSearch, StopsWhenCancelled) {
    const std::vector<SlotReadings> slots = half_circle_slots();
    const std::atomic<bool> cancel{true};
    SearchControl control;
    control.cancel = &cancel;
    EXPECT_TRUE(search_widest_tolerance(slots, {}, control).cancelled);
    EXPECT_TRUE(search_best_coverage(slots, control).cancelled);
}

}  // namespace
