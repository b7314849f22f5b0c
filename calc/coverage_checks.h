#pragma once

#include <array>

#include "calc/calculation_records.h"
#include "calc/calculator_window.h"

// One scanner's reading areas as the full-circle check finds them.
struct ScannerReadingAreas {
    bool found = false;          // the scanner reads at its orientation and opposite to it
    bool edges_checked = false;  // another scanner must read at each of the four edges
    ReadingArea area;            // 0, 0, 0, 0 unless found
};

// The areas of a scanner with these flags around its orientation and 180 degrees from it.
ScannerReadingAreas find_reading_areas(const std::array<double, label_angles>& flags,
                                       double orientation);

// Whether the scanners together read the label at every label angle 0 ... 359 and, at
// every edge of a scanner's two reading areas (around its orientation and 180 degrees
// from it), another scanner reads too. Fills the areas of every scanner that reads at its
// orientation and opposite to it and sets the indicator green or red.
void check_full_circle_reading(CalculatorWindow& window, const ScannerSetup& setup,
                               const ReadingFieldResult& result, ReadingAreas& areas);

// The label's extent across the transport direction at each label angle in mm, as the scan
// beam check takes it (0 at 0, 180 and 360 degrees, which it leaves out); barcode_length and
// barcode_height in mm. The same for every scanner and orientation of a run.
using LabelExtents = std::array<double, label_angles>;
LabelExtents label_extents(double barcode_length, double barcode_height);

// Whether a scanner with these read flags at this orientation gets the note that its scan
// beam does not completely overlap the label: the beam is narrower across the transport
// direction than the label at an angle the scanner reads. half_width and reading_distance
// in m; extents those of the run's label.
bool scan_beam_misses_label(const std::array<double, label_angles>& flags, double orientation,
                            bool mirror, double half_width, double reading_distance,
                            const LabelExtents& extents);

// Writes each scanner's covered area and reading areas to the output list, then a note in
// the status list (fuchsia, with a fuchsia orientation edit) for every scanner whose scan
// beam is narrower across the transport direction than the label at an angle it reads.
// half_width and reading_distance in m, barcode_length and barcode_height in mm.
void check_matching_label_length_scan_beam(CalculatorWindow& window, const ScannerSetup& setup,
                                           const ReadingFieldResult& result,
                                           const ReadingAreas& areas, double half_width,
                                           double reading_distance, double barcode_length,
                                           double barcode_height);
