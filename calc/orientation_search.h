#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <span>
#include <vector>

#include "calc/bit_set.h"
#include "calc/search_workers.h"

// The search for scanner orientations that give the green 360 degree verdict. Each scanner
// slot keeps its own readings; a slot's orientations are whole degrees 0 ... n - 1 (180 in
// the calculator, fewer in reduced grids).

constexpr int circle_label_angles = 360;  // label angles 0 ... 359 that the verdict checks
constexpr int scan_line_orientations = 180;

using LabelAngleSet = BitSet<circle_label_angles>;
using OrientationSet = BitSet<scan_line_orientations>;

// What one scanner slot reads at each of its orientations, indexed by orientation.
struct SlotReadings {
    std::vector<LabelAngleSet> reads;  // the label angles the scanner reads
    std::vector<LabelAngleSet> edges;  // the edges of its reading areas another must read
    OrientationSet noted;  // where the run notes that the scan beam misses part of the label
    friend bool operator==(const SlotReadings&, const SlotReadings&) = default;
};

// Whether the slots at these orientations give the green verdict: every label angle is
// read, and every edge of each scanner's reading areas is read by another scanner too.
bool gives_green_verdict(std::span<const SlotReadings> slots, std::span<const int> orientations);

// The largest k for which every slot may be off its orientation by up to k degrees, in any
// combination, and the verdict stays green; an orientation pushed off the grid fails. -1
// when the orientations themselves are not green.
int mounting_tolerance(std::span<const SlotReadings> slots, std::span<const int> orientations);

// The mounting tolerance of every pair of orientations of two slots, -1 where not green;
// entry first * orientations + second.
std::vector<int> pair_tolerances(std::span<const SlotReadings> slots);

// How a search runs: on how many threads, whether it is to stop, and how far it has come.
struct SearchControl {
    int threads = 1;  // the most, the calling one included
    // The least work worth a thread of its own: a pass of the search runs on the calling
    // thread alone until it has taken this long, and then as many of the other threads join it
    // as would each get about this much of what is left. Zero: all join at once.
    std::chrono::microseconds share{250};
    const std::atomic<bool>* cancel = nullptr;
    // The share of the current pass done, 0 ... 1; called from the search's threads, one
    // call at a time.
    std::function<void(double)> progress;
};

struct ToleranceSearch {
    bool cancelled = false;
    bool found = false;
    int tolerance = -1;
    std::vector<int> orientations;  // one per slot
    int threads = 1;                // the most that have worked at once on its workers
};

// Among all orientations of the slots that give the green verdict, those with the widest
// mounting tolerance; of these one at which no slot is noted if there is one, then the one
// that turns the slots least from their current orientations (one per slot, -1 for a slot
// that has none; empty when none has), then the smallest orientations in slot order. A
// slot's turning is measured around the half circle of its orientations.
ToleranceSearch search_widest_tolerance(std::span<const SlotReadings> slots,
                                        std::span<const int> current, const SearchControl& control);
// The same on the given workers, which may have worked before (control.threads and
// control.share are theirs).
ToleranceSearch search_widest_tolerance(std::span<const SlotReadings> slots,
                                        std::span<const int> current, const SearchControl& control,
                                        SearchWorkers& workers);

struct CoverageSearch {
    bool cancelled = false;
    int covered = 0;  // label angles 0 ... 359 read by at least one slot
    std::vector<int> orientations;
};

// Orientations of the slots that read as many label angles together as any orientations of
// them do; of those, the same however many threads the search runs on.
CoverageSearch search_best_coverage(std::span<const SlotReadings> slots,
                                    const SearchControl& control);
// The same on the given workers, which may have worked before (control.threads and
// control.share are theirs).
CoverageSearch search_best_coverage(std::span<const SlotReadings> slots,
                                    const SearchControl& control, SearchWorkers& workers);
