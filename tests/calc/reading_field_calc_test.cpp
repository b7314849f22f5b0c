#include "calc/reading_field_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// A calculation with 1000 scans per second at 1 m/s (1 mm of travel per scan), Code 128 with
// 0.5 mm modules (mean element 0.91666... mm) and a "VRX 410".
struct Inputs {
    double scan_frequency = 1000;
    double reading_distance = 0.45;
    double beam_length = std::sqrt(0.45 * 0.45 + 0.24 * 0.24);  // 0.51 m
    double transport_speed = 1.0;
    double module_width = 0.5;
    double barcode_height = 20;
    double print_ratio = 2.0;
    double read_reliability = 4;
    int code_type = 0;
    int low_bar_height = 1;
    int scanner_model = 1;

    CReadingFieldCalc make() const {
        return {scan_frequency, reading_distance, beam_length,  transport_speed,
                module_width,   barcode_height,   print_ratio,  read_reliability,
                code_type,      low_bar_height,   scanner_model};
    }
};

// With no beam and the scan line along the transport direction, a label 20.5 mm high leaves
// 20 mm of bars, and at 45 degrees a scan crosses 20 mm worth of elements.
struct MeanWidthCase {
    int code_type;
    double print_ratio;
    double mean_element_width;  // mm
};

void PrintTo(const MeanWidthCase& c, std::ostream* os) {
    *os << "code type " << c.code_type;
}

class MeanElementWidth : public testing::TestWithParam<MeanWidthCase> {};

TEST_P(MeanElementWidth, DividesTheCrossedLength) {
    Inputs in;
    in.beam_length = 0;
    in.barcode_height = 20.5;
    in.code_type = GetParam().code_type;
    in.print_ratio = GetParam().print_ratio;
    EXPECT_NEAR(in.make().count_scanned_elements(0, 45, 4), 20 / GetParam().mean_element_width,
                1e-9);
}

INSTANTIATE_TEST_SUITE_P(Symbologies, MeanElementWidth,
                         testing::Values(MeanWidthCase{0, 2.0, 0.5 * 11 / 6},
                                         MeanWidthCase{1, 2.0, 0.75}, MeanWidthCase{2, 2.0, 0.875},
                                         MeanWidthCase{3, 2.0, 2.0 / 3},
                                         MeanWidthCase{4, 2.0, 5.0 / 7}, MeanWidthCase{5, 3.0, 0.9},
                                         MeanWidthCase{6, 2.0, -1.0},
                                         MeanWidthCase{-1, 2.0, -1.0}));

TEST(CountScannedElements, ScanAlongTheCodeAxisCrossesTwiceTheMinimum) {
    Inputs in;
    for (const int code_type : {0, 1, 5}) {
        in.code_type = code_type;
        EXPECT_EQ(in.make().count_scanned_elements(45, 45, 4), 26.0);
    }
    in.barcode_height = 1;  // the reads use up more than the bars
    EXPECT_EQ(in.make().count_scanned_elements(45, 45, 4), 0.0);
}

TEST(CountScannedElements, ScanAlongTheBarsCrossesNothing) {
    const CReadingFieldCalc calc = Inputs{}.make();
    EXPECT_EQ(calc.count_scanned_elements(45, 135, 4), 0.0);
    EXPECT_EQ(calc.count_scanned_elements(135, 45, 4), 0.0);
    EXPECT_EQ(calc.count_scanned_elements(10, 280, 4), 0.0);
}

TEST(CountScannedElements, BeamAllowanceDependsOnTheModel) {
    Inputs in;
    in.beam_length = 1;
    in.barcode_height = 20.5;
    in.scanner_model = 0;
    EXPECT_NEAR(in.make().count_scanned_elements(0, 45, 4), 16.675587045916, 1e-9);
    in.scanner_model = 1;
    EXPECT_NEAR(in.make().count_scanned_elements(0, 45, 4), 18.732624954822, 1e-9);
    in.scanner_model = 2;
    EXPECT_NEAR(in.make().count_scanned_elements(0, 45, 4), 18.732624954822, 1e-9);
}

TEST(CountScannedElements, TravelPerScanBeyondFiveElementsIsNotRead) {
    // Along the code axis at 45 degrees the limit is 5 x 0.91666 / cos 45 = 6.48 mm per scan.
    Inputs in;
    in.barcode_height = 200;
    in.transport_speed = 6.4;
    EXPECT_GT(in.make().count_scanned_elements(0, 45, 4), 13.0);
    in.transport_speed = 6.6;
    EXPECT_EQ(in.make().count_scanned_elements(0, 45, 4), 0.0);
    in.transport_speed = 6.4;
    in.scan_frequency = 970;  // the same travel by scanning less often
    EXPECT_EQ(in.make().count_scanned_elements(0, 45, 4), 0.0);
}

// One scanner at 45 degrees without mirror reads from 45 - x to 45 + x; the last x read
// depends on the reads and threshold of the binding pass.
struct ReliabilityCase {
    double read_reliability;
    int low_bar_height;
    int last_offset;
};

void PrintTo(const ReliabilityCase& c, std::ostream* os) {
    *os << "reliability " << c.read_reliability << " low bar " << c.low_bar_height;
}

class ReadReliability : public testing::TestWithParam<ReliabilityCase> {};

TEST_P(ReadReliability, WidensOrNarrowsTheReadingArea) {
    Inputs in;
    in.read_reliability = GetParam().read_reliability;
    in.low_bar_height = GetParam().low_bar_height;
    ScannerSetup setup;
    setup.count = 1;
    setup.orientation[0] = 45;
    ReadingFieldResult result;
    in.make().calculate_reading_field(setup, result);
    const auto last = static_cast<std::size_t>(45 + GetParam().last_offset);
    EXPECT_EQ(result.read_flags[0][45], 1.0);
    EXPECT_EQ(result.read_flags[0][last], 1.0);
    EXPECT_EQ(result.read_flags[0][last + 1], 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Passes, ReadReliability,
    testing::Values(ReliabilityCase{4, 0, 48},     // 4 reads, 13 elements
                    ReliabilityCase{4, 1, 52},     // 2 reads for 13 elements, then 4 for 9
                    ReliabilityCase{6, 1, 50},     // 3 reads for 13 elements
                    ReliabilityCase{8, 1, 47},     // 5 reads for 13 elements
                    ReliabilityCase{20, 1, 21}));  // 20 reads for 9 elements bind

TEST(CalculateReadingField, NeverReadsWithTheScanLineAlongTheBars) {
    for (const double mirror_speed : {0.0, 15.0, 116.0, 203.0}) {
        for (const int orientation : {0, 1, 30, 45, 89, 90, 91, 135, 179}) {
            Inputs in;
            in.reading_distance = 1.0;
            in.barcode_height = 100;
            in.low_bar_height = 0;
            ScannerSetup setup;
            setup.count = 1;
            setup.orientation[0] = orientation;
            setup.mirror_speed[0] = mirror_speed;
            ReadingFieldResult result;
            in.make().calculate_reading_field(setup, result);
            EXPECT_EQ(result.read_flags[0][static_cast<std::size_t>(orientation + 90)], 0.0)
                << "orientation " << orientation << ", mirror " << mirror_speed;
        }
    }
}

// A scanner at 135 degrees whose mirror sweeps faster against the transport than the label
// moves: the label then moves backwards against the scan line, 253.2 degrees from the
// transport direction, and the scan angle becomes 208.2 degrees. Along its own scan line the
// label travels 1.495 mm per scan, which overlaps when 5 mean elements exceed
// 1.495 x cos 28.2 = 1.317 mm. The other sweep needs only 0.707 mm.
TEST(CalculateReadingField, BackwardSweepMeasuresFromTheReversedMotion) {
    Inputs in;
    in.reading_distance = 1.0;
    in.beam_length = 1.0;
    in.barcode_height = 100;
    in.read_reliability = 2;
    in.low_bar_height = 0;
    in.code_type = 1;  // mean element 1.5 modules
    ScannerSetup setup;
    setup.count = 1;
    setup.orientation[0] = 135;
    setup.mirror_speed[0] = 116;
    ReadingFieldResult result;
    in.module_width = 0.2;  // 1.5 mm for five elements
    in.make().calculate_reading_field(setup, result);
    EXPECT_EQ(result.read_flags[0][135], 1.0);
    in.module_width = 0.12;  // 0.9 mm for five elements
    in.make().calculate_reading_field(setup, result);
    EXPECT_EQ(result.read_flags[0][135], 0.0);
}

TEST(CalculateReadingField, LeavesScannersBeyondCountAlone) {
    ScannerSetup setup;
    setup.count = 2;
    setup.orientation = {45, 135, 90, 90, 90};
    ReadingFieldResult result;
    result.read_flags[2].fill(0.5);
    Inputs{}.make().calculate_reading_field(setup, result);
    EXPECT_EQ(result.read_flags[1][135], 1.0);
    EXPECT_EQ(result.read_flags[2][90], 0.5);
    EXPECT_EQ(result.read_flags[2][0], 0.5);
}

}  // namespace
