#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "calc/calculation_records.h"

// Decides for every scanner and every label angle 0 ... 360 whether the scanner reads the
// label: each of the required consecutive scans must cross enough elements of the code
// while the label moves on, in both sweep directions of the oscillating mirror. Lives for
// one calculation run.
class CReadingFieldCalc {
  public:
    CReadingFieldCalc(double scan_frequency, double reading_distance, double beam_length,
                      double transport_speed, double module_width, double barcode_height,
                      double print_ratio, double read_reliability, std::int32_t code_type,
                      std::int32_t low_bar_height, std::int32_t scanner_model);

    // Mean width of one bar or space of the chosen symbology, from module width and print
    // ratio; -1.0 for an unknown code type.
    void set_mean_element_width();

    // Elements that each of `reads` consecutive scans crosses at the scan and label angles
    // (degrees), at the current effective speed.
    double count_scanned_elements(double scan_degrees, double label_degrees, double reads) const;

    // Fills read_flags of scanners 0 ... count - 1; other rows stay as they are.
    void calculate_reading_field(const ScannerSetup& setup, ReadingFieldResult& result);

  private:
    // A scan angle with its sine and cosine, which stay the same for all label angles.
    struct ScanLine {
        double angle;    // degrees
        double radians;  // the angle in radians
        double sine;
        double cosine;
    };

    // A label angle against a scan line: what every count at it shares.
    struct LabelAngle {
        double angle;     // degrees
        double radians;   // the angle in radians
        bool along_bars;  // 90 or 270 degrees from the scan line
        double abs_cos_delta;
        double tan_delta;
    };

    // Elements a scan must cross with a number of reads.
    struct Requirement {
        double reads;
        double threshold;
    };

    double rad(double degrees) const { return degrees * pi / 180; }
    double deg(double radians) const { return radians * 180 / pi; }
    ScanLine scan_line(double scan_degrees) const;
    LabelAngle label_angle(const ScanLine& line, double label_degrees) const;
    double elements_before_overlap(const ScanLine& line, const LabelAngle& label,
                                   double reads) const;
    double apply_overlap(const ScanLine& line, const LabelAngle& label, double n,
                         std::optional<bool>& overlaps) const;
    bool meets_all(const ScanLine& line, double label_degrees,
                   std::span<const Requirement> requirements) const;
    double deviation(double across, double along) const;
    void sweep_both_directions(double orientation, double mirror_speed,
                               std::span<const Requirement> requirements,
                               std::array<double, label_angles>& flags);

    double scan_frequency;    // Hz
    double reading_distance;  // m
    double beam_length;       // m
    double transport_speed;   // m/s
    double effective_speed;   // m/s, label against the scan line in the current direction
    double module_width;      // mm
    double barcode_height;    // mm
    double print_ratio;
    double read_reliability;  // reads
    std::int32_t code_type;
    std::int32_t low_bar_height;
    std::int32_t scanner_model;
    double pi;
    double min_elements;
    double min_elements_low_bar;
    double mean_element_width = 0.0;  // mm
};
