#pragma once

#include <array>
#include <cstdint>

// The records of one calculation run. The driver owns them for the run and hands them to
// the computation, the chart and the checks by reference.

constexpr int max_scanners = 5;
constexpr int label_angles = 361;  // 0 ... 360 degrees; 360 repeats 0

// One run's physical inputs.
struct CalculationInputs {
    double scan_frequency = 0.0;    // Hz
    double reading_distance = 0.0;  // m
    double transport_speed = 0.0;   // m/s
    std::int32_t code_type = 0;     // 0 ... 5
    double module_width = 0.0;      // mm
    double barcode_height = 0.0;    // mm
    double barcode_length = 0.0;    // mm
    double print_ratio = 0.0;       // wide to narrow element
    double read_reliability = 0.0;  // reads
    std::int32_t low_bar_height = 0;
    std::int32_t scanner_model = 0;  // model code 0, 1, 2
    std::int32_t scanner_type = 0;   // position in the model's type list
};

// The scanners in use; entries beyond count only feed the chart's inactive series.
struct ScannerSetup {
    std::int32_t count = 0;
    std::array<double, max_scanners> orientation{};   // degrees, scan line against transport
    std::array<double, max_scanners> mirror_speed{};  // degrees per second, 0 = no mirror
};

// 1.0 where scanner k reads the label at label angle j, else 0.0.
struct ReadingFieldResult {
    std::int32_t count = 0;
    std::array<std::array<double, label_angles>, max_scanners> read_flags{};
};

// Each scanner's two reading areas in whole degrees 0 ... 359.
struct ReadingArea {
    std::int32_t first_from = 0;
    std::int32_t first_to = 0;
    std::int32_t second_from = 0;
    std::int32_t second_to = 0;
};

using ReadingAreas = std::array<ReadingArea, max_scanners>;
