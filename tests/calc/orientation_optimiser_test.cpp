#include "calc/orientation_optimiser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "calc/calculation_driver.h"
#include "calc/coverage_checks.h"
#include "calc/input_snapshot.h"
#include "calc/slot_readings.h"
#include "fake_calculator_window.h"

namespace {

// The window's defaults read at reliability 20 cannot be made green by five scanners.
FakeCalculatorWindow hopeless_window() {
    FakeCalculatorWindow window;
    window.set_position(CalculatorList::read_reliability, 18);
    return window;
}

TEST(SlotReadings, GiveTheVerdictOfAnOrdinaryRun) {
    FakeCalculatorWindow window;
    window.set_position(CalculatorList::first_scanner_mirror, 3);  // the slots differ
    InputSnapshot snapshot(window);
    const CalculationRecords run = do_calculation(snapshot);
    ASSERT_TRUE(run.calculated);
    const std::vector<SlotReadings> slots = slot_readings(run, 2);
    int green = 0;
    for (int first = 0; first < 180; first += 3) {
        for (int second = 1; second < 180; second += 4) {
            snapshot.set_scanners({first, second});
            do_calculation(snapshot);
            const bool run_green = snapshot.indicator() == IndicatorColor::green;
            ASSERT_EQ(gives_green_verdict(slots, std::vector{first, second}), run_green)
                << first << " " << second;
            const std::vector<std::string>& messages = snapshot.status_messages();
            for (const int k : {0, 1}) {
                const bool run_noted =
                    std::find(messages.begin(), messages.end(),
                              "Note: Scan beam of scanner " + std::to_string(k + 1) +
                                  " does not completely overlap the barcode label for all "
                                  "calculated reading angles!") != messages.end();
                ASSERT_EQ(slots[static_cast<std::size_t>(k)].noted.test(k == 0 ? first : second),
                          run_noted)
                    << "scanner " << k + 1 << " at " << first << " " << second;
            }
            green += run_green ? 1 : 0;
        }
    }
    EXPECT_GT(green, 0);
    EXPECT_GT(slots[1].noted.count(), 0);  // the scanner without a mirror
    EXPECT_LT(slots[1].noted.count(), 180);
}

// Inputs with which three scanners, each at its own mirror speed, leave label angles unread,
// and at which placing them one by one where each adds most falls short of the best.
TEST(BestCoverage, OfThreeScannersIsTheMostAnyOrientationsRead) {
    struct Inputs {
        const char* distance;
        const char* module;
        const char* speed;
        int reliability;  // list positions
        int type;
        std::array<int, 3> mirrors;
    };
    const Inputs cases[] = {
        {"1.0", "0.8", "2.0", 3, 2, {0, 2, 3}},
        {"0.3", "0.5", "1.0", 15, 3, {1, 0, 3}},
        {"0.6", "1.0", "2.0", 7, 2, {1, 0, 3}},
    };
    for (const Inputs& c : cases) {
        FakeCalculatorWindow window;
        window.set_text(CalculatorEdit::distance, c.distance);
        window.set_text(CalculatorEdit::module, c.module);
        window.set_text(CalculatorEdit::speed, c.speed);
        window.set_position(CalculatorList::read_reliability, c.reliability);
        window.set_position(CalculatorList::scanner_type, c.type);
        window.set_position(CalculatorList::first_scanner_mirror, c.mirrors[0]);
        window.set_position(CalculatorList::second_scanner_mirror, c.mirrors[1]);
        window.set_position(CalculatorList::third_scanner_mirror, c.mirrors[2]);
        InputSnapshot snapshot(window);
        snapshot.set_scanners({0, 0, 0});
        const CalculationRecords run = do_calculation(snapshot);
        ASSERT_TRUE(run.calculated) << c.distance << " " << c.module;
        const std::vector<SlotReadings> slots = slot_readings(run, 3);

        int most = 0;
        for (int first = 0; first < 180; ++first) {
            for (int second = 0; second < 180; ++second) {
                const LabelAngleSet two = slots[0].reads[static_cast<std::size_t>(first)] |
                                          slots[1].reads[static_cast<std::size_t>(second)];
                for (const LabelAngleSet& third : slots[2].reads) {
                    most = std::max(most, (two | third).count());
                }
            }
        }
        ASSERT_LT(most, 360);
        EXPECT_EQ(search_best_coverage(slots, {}).covered, most) << c.distance << " " << c.module;
    }
}

TEST(ProposeOrientations, ProposesTwoScannersForTheDefaults) {
    const FakeCalculatorWindow window;
    const OrientationProposal proposal = propose_orientations(window, 5, {});
    ASSERT_EQ(proposal.outcome, OrientationProposal::Outcome::green);
    EXPECT_EQ(proposal.scanners, 2);
    EXPECT_EQ(proposal.tried, 2);
    EXPECT_EQ(proposal.orientations.size(), 2u);
    EXPECT_GT(proposal.tolerance, 0);
    EXPECT_TRUE(proposal.unread.empty());

    // The window's own orientations are among the most tolerant, and bring no note.
    EXPECT_EQ(proposal.orientations, (std::vector{45, 135}));
    InputSnapshot check(window);
    check.set_scanners(proposal.orientations);
    do_calculation(check);
    for (const std::string& message : check.status_messages()) {
        EXPECT_FALSE(message.starts_with("Note:")) << message;
    }

    // Every combination of offsets within the tolerance stays green in a run.
    const int k = proposal.tolerance;
    for (const int first : {-k, 0, k}) {
        for (const int second : {-k, 0, k}) {
            check.set_scanners(
                {proposal.orientations[0] + first, proposal.orientations[1] + second});
            do_calculation(check);
            EXPECT_EQ(check.indicator(), IndicatorColor::green) << first << " " << second;
        }
    }
}

TEST(ProposeOrientations, ReportsTheBestCoverageWhenNothingIsGreen) {
    const OrientationProposal proposal = propose_orientations(hopeless_window(), 5, {});
    ASSERT_EQ(proposal.outcome, OrientationProposal::Outcome::nothing_green);
    EXPECT_EQ(proposal.tried, 5);
    // Three of them read as much as five: the others would only read the same angles again.
    EXPECT_EQ(proposal.scanners, 3);
    EXPECT_EQ(proposal.orientations.size(), 3u);
    EXPECT_FALSE(proposal.unread.empty());
    EXPECT_EQ(proposal.covered + static_cast<int>(proposal.unread.size()), 360);

    // One scanner is never green: its edges have no other scanner to read them.
    const OrientationProposal single = propose_orientations(FakeCalculatorWindow(), 1, {});
    EXPECT_EQ(single.outcome, OrientationProposal::Outcome::nothing_green);
    EXPECT_EQ(single.tried, 1);
    EXPECT_EQ(single.scanners, 1);
}

TEST(ProposeOrientations, RefusesInputsThatFailTheRunsChecksAndSaysWhichFailed) {
    const struct {
        CalculatorEdit edit;
        const char* text;
        std::vector<std::string> errors;
    } cases[] = {
        {CalculatorEdit::frequency, "0", {"Error: Scan frequency is lower or equal than/to 0!"}},
        // Outside the F-Type's reading range for 0.5 mm: the run goes on with the nearest
        // valid half width, but nothing found from it would hold.
        {CalculatorEdit::distance,
         "0.3",
         {"Error: Reading distance is not within range 0.4 m and 1.2 m for selected scanner type "
          "and module width!",
          "Error: Reading distance and module width do not match for selected scanner type!"}},
    };
    for (const auto& c : cases) {
        FakeCalculatorWindow window;
        window.set_text(c.edit, c.text);
        const OrientationProposal proposal = propose_orientations(window, 5, {});
        EXPECT_EQ(proposal.outcome, OrientationProposal::Outcome::input_error) << c.text;
        EXPECT_EQ(proposal.messages, c.errors) << c.text;
        EXPECT_EQ(proposal.tried, 0) << c.text;  // refused before any search
        EXPECT_TRUE(two_scanner_tolerance_map(window).empty()) << c.text;
    }
    // The window's own run of those inputs still shows green, beside its error lines.
    FakeCalculatorWindow window;
    window.set_text(CalculatorEdit::distance, "0.3");
    const CalculationRecords run = do_calculation(window);
    EXPECT_TRUE(run.calculated);
    EXPECT_FALSE(run.matched);
    EXPECT_EQ(window.indicator, IndicatorColor::green);
}

}  // namespace
