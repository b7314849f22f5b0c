/*
 * Tests two checks that work on the angles each scanner reads: whether the scanners together read
 * the full circle with overlap at the edges, and whether each scan beam covers the label. Both
 * fixtures keep a fake window, a setup, read flags and areas as shared state, which a test alters
 * before it calls the fixture's check(). The first check fills the areas and sets the indicator.
 * The second takes the areas as input and writes report lines, notes and colours, so its tests set
 * areas by hand or leave them at zero.
 */
#include "calc/coverage_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_calculator_window.h"

namespace {

// Marks scanner k as reading from `from` to `to`, circularly, in whole degrees.
void reads(ReadingFieldResult& result, int k, int from, int to) {
    auto& flags = result.read_flags[static_cast<std::size_t>(k)];
    // The end test comes after the mark, so both ends are included and from == to marks a single
    // angle. The step wraps from 359 to 0: 263 to 7 marks 97 + 8 = 105 angles. `to` must lie
    // within 0 to 359, or the loop never ends.
    for (int j = from;; j = (j + 1) % 360) {
        flags[static_cast<std::size_t>(j)] = 1.0;
        if (j == to) {
            break;
        }
    }
}

// Bounds are compared as stored, without normalising, since `from` may be larger than `to` when an
// area runs across 0, as in 353 to 97. Four zeros stand for a scanner without areas.
bool same_area(const ReadingArea& area, const ReadingArea& expected) {
    return area.first_from == expected.first_from && area.first_to == expected.first_to &&
           area.second_from == expected.second_from && area.second_to == expected.second_to;
}

// Two scanners at 45 and 135 degrees whose areas overlap at every edge.
class FullCircleReading : public testing::Test {
  protected:
    FullCircleReading() {
        setup.count = 2;
        setup.orientation = {45, 135, 90, 90, 90};
        result.count = 2;
        // Each scanner reads 52 degrees to either side of its orientation and of the opposite
        // angle. Neighbours therefore share 15 angles at each edge: 353 to 7, 83 to 97, 173 to 187
        // and 263 to 277.
        reads(result, 0, 353, 97);
        reads(result, 0, 173, 277);
        reads(result, 1, 83, 187);
        reads(result, 1, 263, 7);
    }

    // Has to run before a test looks at `areas`, because this call is what fills them.
    IndicatorColor check() {
        check_full_circle_reading(window, setup, result, areas);
        return window.indicator;
    }

    FakeCalculatorWindow window;
    ScannerSetup setup;
    ReadingFieldResult result;
    ReadingAreas areas{};
};

TEST_F(FullCircleReading, OverlappingAreasAllAroundAreGreen) {
    EXPECT_EQ(check(), IndicatorColor::green);
    EXPECT_TRUE(same_area(areas[0], {353, 97, 173, 277}));
    EXPECT_TRUE(same_area(areas[1], {83, 187, 263, 7}));
    // The count is 2, so the third scanner gets no areas although it has an orientation.
    EXPECT_TRUE(same_area(areas[2], {0, 0, 0, 0}));
}

TEST_F(FullCircleReading, AnAngleNobodyReadsIsRed) {
    // Scanner 1 stops at 277 and starts again at 353, so scanner 2 is the only reader of 300.
    result.read_flags[1][300] = 0.0;
    result.read_flags[1][360] = 1.0;  // the repeat of angle 0 is not checked
    EXPECT_EQ(check(), IndicatorColor::red);
    // The second area is the unbroken run around 135 + 180 = 315. Going down from there it now
    // stops at 301, and the angles 263 to 299 are dropped although they are still read.
    EXPECT_TRUE(same_area(areas[1], {83, 187, 301, 7}));
}

TEST_F(FullCircleReading, AnEdgeReadByOneScannerOnlyIsRed) {
    // Scanner 2 now starts where scanner 1 ends: every angle is read, yet the edges at 97
    // and 98 have a single reader each.
    for (int j = 83; j <= 97; ++j) {
        result.read_flags[1][static_cast<std::size_t>(j)] = 0.0;
    }
    EXPECT_EQ(check(), IndicatorColor::red);
    EXPECT_TRUE(same_area(areas[0], {353, 97, 173, 277}));
    EXPECT_TRUE(same_area(areas[1], {98, 187, 263, 7}));
}

TEST_F(FullCircleReading, ScannerNotReadingOppositeItsOrientationHasNoAreas) {
    // 225 is 45 + 180. Angle 45 itself is still read, yet the first area is dropped together with
    // the second.
    result.read_flags[0][225] = 0.0;
    check();
    EXPECT_TRUE(same_area(areas[0], {0, 0, 0, 0}));
    EXPECT_TRUE(same_area(areas[1], {83, 187, 263, 7}));
}

TEST_F(FullCircleReading, OrientationIsTruncatedToItsWholeDegree) {
    // 97 and its opposite 277 are the last angles of their areas. Rounding to 98 would land on an
    // angle scanner 1 does not read and leave it without areas.
    setup.orientation[0] = 97.9;  // the area through 97 is found from its edge
    EXPECT_EQ(check(), IndicatorColor::green);
    EXPECT_TRUE(same_area(areas[0], {353, 97, 173, 277}));
}

TEST(FullCircleReadingBounds, ScannerReadingEveryAngleHasOneAreaAllAround) {
    FakeCalculatorWindow window;
    ScannerSetup setup;
    setup.count = 1;
    setup.orientation[0] = 45.5;
    ReadingFieldResult result;
    // With no unread angle there is no edge at which a search for the bounds could stop, hence the
    // fixed result 0 to 359 for both areas. No edge also means no overlap is required, so one
    // scanner is enough for green.
    reads(result, 0, 0, 359);
    ReadingAreas areas{};
    check_full_circle_reading(window, setup, result, areas);
    EXPECT_TRUE(same_area(areas[0], {0, 359, 0, 359}));
    EXPECT_EQ(window.indicator, IndicatorColor::green);
}

TEST(FullCircleReadingBounds, OrientationOutsideTheScanLineRangeHasNoAreas) {
    for (const double orientation : {180.0, 359.0, -1.0, 1e9}) {
        FakeCalculatorWindow window;
        ScannerSetup setup;
        setup.count = 1;
        setup.orientation[0] = orientation;
        ReadingFieldResult result;
        // Angle 180 and its opposite 0 are both read, so for 180.0 it is the range of the
        // orientation that rules the areas out, not a missing reading. The indicator is red
        // because 201 to 359 have no reader.
        reads(result, 0, 0, 200);
        ReadingAreas areas{};
        check_full_circle_reading(window, setup, result, areas);
        EXPECT_TRUE(same_area(areas[0], {0, 0, 0, 0})) << orientation;
        EXPECT_EQ(window.indicator, IndicatorColor::red);
    }
}

TEST(FullCircleReadingBounds, OneScannerIsAlwaysRed) {
    FakeCalculatorWindow window;
    ScannerSetup setup;
    setup.count = 1;
    setup.orientation[0] = 0;
    ReadingFieldResult result;
    reads(result, 0, 0, 359);  // all but 90 and 270
    result.read_flags[0][90] = 0.0;
    result.read_flags[0][270] = 0.0;
    ReadingAreas areas{};
    check_full_circle_reading(window, setup, result, areas);
    // The two gaps split the circle into the run through orientation 0 and the run through 180,
    // each ending one degree short of a gap.
    EXPECT_TRUE(same_area(areas[0], {271, 89, 91, 269}));
    EXPECT_EQ(window.indicator, IndicatorColor::red);
}

// The report and notes of one scanner with 0.35 m half width at 0.8 m.
class ScanBeamReport : public testing::Test {
  protected:
    void check(double half_width = 0.35, double distance = 0.8, double length = 100,
               double height = 20) {
        // Everything the call may write is reset first, so a test can call check() several times
        // and see the output of the latest call only.
        window.status_messages.clear();
        window.output_messages.clear();
        window.status_color = MessageColor::window_text;
        for (int e = 0; e < calculator_edit_count; ++e) {
            window.set_edit_color(static_cast<CalculatorEdit>(e), FieldColor::window);
        }
        check_matching_label_length_scan_beam(window, setup, result, areas, half_width, distance,
                                              length, height);
    }

    // Builds the full block for scanner 1, including the empty line that closes it: eight lines
    // per scanner, a number the tests below use for sizes and positions.
    std::vector<std::string> report_of_one(const std::string& along, const std::string& across,
                                           const std::string& first, const std::string& second) {
        return {"Corresponding data of scanner 1:",
                "    covered area:",
                "        along transport direction: " + along + " mm",
                "        orthogonal to transport direction: " + across + " mm",
                "    reading area:",
                "        first area from " + first,
                "        second area from " + second,
                ""};
    }

    FakeCalculatorWindow window;
    // Scanner 1 lies along the transport direction with its mirror at rest, so its beam is 2 x
    // 0.35 m = 700 mm along and 0 mm across until a test changes that.
    ScannerSetup setup{1, {0, 90, 90, 90, 90}, {}};
    ReadingFieldResult result;
    ReadingAreas areas{};
};

TEST_F(ScanBeamReport, CoveredAreaWithoutAndWithMirror) {
    areas[0] = {350, 20, 170, 200};
    check();
    EXPECT_EQ(window.output_messages, report_of_one("700", "0", "350 ° to 20 °", "170 ° to 200 °"));
    setup.mirror_speed[0] = 15;
    check();
    EXPECT_EQ(window.output_messages[2], "        along transport direction: 700 mm");
    // The mirror sweep adds trunc(tan 20 x 2000 x 0.8) = trunc(582.35) at right angles to the scan
    // line.
    EXPECT_EQ(window.output_messages[3], "        orthogonal to transport direction: 582 mm");
    setup.orientation[0] = 90;
    setup.mirror_speed[0] = 0;
    check();
    EXPECT_EQ(window.output_messages[2], "        along transport direction: 0 mm");
    EXPECT_EQ(window.output_messages[3], "        orthogonal to transport direction: 700 mm");
    EXPECT_TRUE(window.status_messages.empty());
}

TEST_F(ScanBeamReport, EachTermIsTruncatedBeforeAdding) {
    // At 30 degrees along: 606.74 from the scan line and 291.72 from the mirror sweep.
    setup.orientation[0] = 30;
    setup.mirror_speed[0] = 15;
    check(0.3503, 0.8015);
    // 606 + 291 = 897, whereas truncating the sum 898.46 would give 898. Across, 350.30 and 505.28
    // give 855 either way, so only this line tells the two apart.
    EXPECT_EQ(window.output_messages[2], "        along transport direction: 897 mm");
    EXPECT_EQ(window.output_messages[3], "        orthogonal to transport direction: 855 mm");
}

TEST_F(ScanBeamReport, NumbersBeyondTheIntRangeAreWrittenInFull) {
    // A mismatched distance of 10000 km still gets its report: across is
    // trunc(tan 20 x 2000 x 1e7 mm) = trunc(7279404685.32), more than an int holds.
    setup.mirror_speed[0] = 15;
    check(0.35, 1e7);
    EXPECT_EQ(window.output_messages[2], "        along transport direction: 700 mm");
    EXPECT_EQ(window.output_messages[3],
              "        orthogonal to transport direction: 7279404685 mm");
}

TEST_F(ScanBeamReport, BeamWithoutWidthAcrossGetsANote) {
    // A single read angle off the transport direction is enough for a note, because the beam is 0
    // mm wide across.
    reads(result, 0, 10, 10);
    check();
    EXPECT_EQ(window.output_messages.size(), 8u);
    EXPECT_EQ(window.status_messages,
              (std::vector<std::string>{"Note: Scan beam of scanner 1 does not completely "
                                        "overlap the barcode label for all calculated reading "
                                        "angles!",
                                        ""}));
    EXPECT_EQ(window.status_color, MessageColor::fuchsia);
    EXPECT_EQ(window.edit_color(CalculatorEdit::first_scanner_orientation), FieldColor::fuchsia);
}

TEST_F(ScanBeamReport, AnglesAlongTheTransportDirectionAreLeftOut) {
    // The beam is 0 mm wide across here too, but 0 and 180 are not tested for cover, so no note
    // appears.
    reads(result, 0, 0, 0);
    reads(result, 0, 180, 180);
    check();
    EXPECT_TRUE(window.status_messages.empty());
}

TEST_F(ScanBeamReport, MirrorSweepCoversTheWholeLabel) {
    reads(result, 0, 0, 359);
    setup.mirror_speed[0] = 15;
    check(0.24, 0.45);  // 327.57 mm across against at most 102 mm of label
    EXPECT_TRUE(window.status_messages.empty());
    EXPECT_EQ(window.status_color, MessageColor::window_text);
}

TEST_F(ScanBeamReport, ExactCoverGetsNoNote) {
    setup.orientation[0] = 90;
    reads(result, 0, 90, 90);
    // 0.0625 is a power of two, so 2000 x 0.0625 is exactly 125 in a double and the comparison
    // really meets equality.
    check(0.0625, 0.8, 125, 0);  // 125 mm of beam for a label extent of 125 mm
    EXPECT_TRUE(window.status_messages.empty());
    // A thousandth of a millimetre too much already brings the note and its empty line, so cover
    // is not judged on the whole millimetres of the report.
    check(0.0625, 0.8, 125.001, 0);
    EXPECT_EQ(window.status_messages.size(), 2u);
}

TEST_F(ScanBeamReport, NotesFollowAllReportsInScannerOrder) {
    setup.count = 3;
    // Scanners 1 and 3 have no width across. Scanner 2 at 90 degrees has 700 mm, more than the
    // label's diagonal of about 102 mm, so it must stay without note or colour.
    setup.orientation = {0, 90, 0, 90, 90};
    reads(result, 0, 10, 10);
    reads(result, 1, 10, 10);
    reads(result, 2, 10, 10);
    check();
    ASSERT_EQ(window.output_messages.size(), 24u);
    EXPECT_EQ(window.output_messages[16], "Corresponding data of scanner 3:");
    EXPECT_EQ(window.status_messages,
              (std::vector<std::string>{"Note: Scan beam of scanner 1 does not completely "
                                        "overlap the barcode label for all calculated reading "
                                        "angles!",
                                        "",
                                        "Note: Scan beam of scanner 3 does not completely "
                                        "overlap the barcode label for all calculated reading "
                                        "angles!",
                                        ""}));
    EXPECT_EQ(window.edit_color(CalculatorEdit::second_scanner_orientation), FieldColor::window);
    EXPECT_EQ(window.edit_color(CalculatorEdit::third_scanner_orientation), FieldColor::fuchsia);
}

}  // namespace
