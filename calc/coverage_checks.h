#pragma once

#include "calc/calculation_records.h"
#include "calc/calculator_window.h"

// Whether the scanners together read the label at every label angle 0 ... 359 and, at
// every edge of a scanner's two reading areas (around its orientation and 180 degrees
// from it), another scanner reads too. Fills the areas of every scanner that reads at its
// orientation and opposite to it and sets the indicator green or red.
void check_full_circle_reading(CalculatorWindow& window, const ScannerSetup& setup,
                               const ReadingFieldResult& result, ReadingAreas& areas);

// Writes each scanner's covered area and reading areas to the output list, then a note in
// the status list (fuchsia, with a fuchsia orientation edit) for every scanner whose scan
// beam is narrower across the transport direction than the label at an angle it reads.
// half_width and reading_distance in m, barcode_length and barcode_height in mm.
void check_matching_label_length_scan_beam(CalculatorWindow& window, const ScannerSetup& setup,
                                           const ReadingFieldResult& result,
                                           const ReadingAreas& areas, double half_width,
                                           double reading_distance, double barcode_length,
                                           double barcode_height);
