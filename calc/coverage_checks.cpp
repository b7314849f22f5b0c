/*
 * Judges, from flags that say at which label angles each scanner reads, whether the scanners
 * together cover the full circle and whether each scan beam is wide enough for the label.
 * check_full_circle_reading adds the flags up per angle, takes the areas around each orientation
 * from find_reading_areas, stores them in the caller's array and sets the indicator.
 * check_matching_label_length_scan_beam prints such an array without computing it, so the
 * full-circle check has to fill it first. Flags and label extents share one index, the label angle
 * in whole degrees.
 */
#include "calc/coverage_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "calc/number_text.h"
#include "calc/scanner_controls.h"

namespace {

constexpr int circle = 360;

using Flags = std::array<double, label_angles>;

// Keeps the count usable as a limit for indexing the per-scanner arrays. A negative count becomes
// 0, and the full-circle check then ends red because nobody reads.
int scanners_in_use(const ScannerSetup& setup) {
    return std::clamp(setup.count, 0, max_scanners);
}

double flag_at(const Flags& flags, int angle) {
    return flags[static_cast<std::size_t>(angle)];
}

// How many scanners in use read at the angle.
double readers_at(const ReadingFieldResult& result, int count, int angle) {
    // Adds the flag values themselves, so the sum is a number of scanners only while each flag is
    // 0 or 1.
    double sum = 0;
    for (int m = 0; m < count; ++m) {
        sum += flag_at(result.read_flags[static_cast<std::size_t>(m)], angle);
    }
    return sum;
}

bool reads_all_around(const Flags& flags) {
    return std::none_of(flags.begin(), flags.begin() + circle,
                        [](double flag) { return flag == 0; });
}

// The run of read angles through start, taken circularly; the scanner must miss at least
// one angle, which bounds both walks.
void area_around(const Flags& flags, int start, std::int32_t& from, std::int32_t& to) {
    int x = start;
    while (flag_at(flags, x) != 0) {
        // Adding circle before subtracting keeps the left side of % non-negative: from 0 the step
        // goes to 359, where a plain x - 1 would give the index -1.
        x = (x + circle - 1) % circle;
    }
    // The walk stops on the first missed angle, one step too far. With 350 ... 20 read and start
    // 10 it stops at 349 and from becomes 350; the other walk stops at 21 and to becomes 20, so
    // from > to marks an area that crosses 0.
    from = (x + 1) % circle;
    x = start;
    while (flag_at(flags, x) != 0) {
        x = (x + 1) % circle;
    }
    to = (x + circle - 1) % circle;
}

}  // namespace

ScannerReadingAreas find_reading_areas(const Flags& flags, double orientation) {
    ScannerReadingAreas found;
    // Scan lines lie in 0 ... 180 degrees; any other orientation has no reading area.
    if (!(orientation >= 0 && orientation < 180)) {
        // The negated comparison also brings a NaN orientation here, before it could be cast to an
        // index.
        return found;
    }
    // Fractions are cut off, 179.9 giving 179, so i + 180 is at most 359.
    const int i = static_cast<int>(orientation);
    if (flag_at(flags, i) == 0 || flag_at(flags, i + 180) == 0) {
        return found;
    }
    found.found = true;
    // A scanner that reads at every angle has one area around the whole circle and no
    // edge that another scanner must cover.
    if (reads_all_around(flags)) {
        found.area = {0, circle - 1, 0, circle - 1};
        return found;
    }
    found.edges_checked = true;
    area_around(flags, i, found.area.first_from, found.area.first_to);
    // If one run spans both directions the two areas are equal: with only 90 missed and
    // orientation 0, both are 91 ... 89.
    area_around(flags, i + 180, found.area.second_from, found.area.second_to);
    return found;
}

void check_full_circle_reading(CalculatorWindow& window, const ScannerSetup& setup,
                               const ReadingFieldResult& result, ReadingAreas& areas) {
    const int count = scanners_in_use(setup);
    bool full = true;
    for (int j = 0; j < circle; ++j) {
        if (readers_at(result, count, j) == 0) {
            full = false;
        }
    }

    for (int k = 0; k < count; ++k) {
        const auto index = static_cast<std::size_t>(k);
        const ScannerReadingAreas found =
            find_reading_areas(result.read_flags[index], setup.orientation[index]);
        if (!found.found) {
            // The scanner's entry in areas keeps what the caller passed in.
            continue;
        }
        areas[index] = found.area;
        if (!found.edges_checked) {
            continue;
        }
        const ReadingArea& area = found.area;
        for (const int edge : {area.first_from, area.first_to, area.second_from, area.second_to}) {
            // The scanner itself reads at its own edges, so a second reader means another scanner.
            if (readers_at(result, count, edge) < 2) {
                full = false;
            }
        }
    }

    window.set_indicator(full ? IndicatorColor::green : IndicatorColor::red);
}

LabelExtents label_extents(double barcode_length, double barcode_height) {
    const double pi = std::acos(-1.0);
    const auto rad = [pi](double x) { return x * pi / 180; };
    LabelExtents extents{};
    for (int j = 1; j < circle; ++j) {
        if (j != 180) {
            // The side of the turned label's bounding rectangle: a label 50 mm long and 20 mm high
            // takes about 49.5 mm at 45 degrees, (20 + 50) * 0.707.
            extents[static_cast<std::size_t>(j)] = std::abs(std::cos(rad(j)) * barcode_height) +
                                                   std::abs(std::sin(rad(j)) * barcode_length);
        }
    }
    return extents;
}

bool scan_beam_misses_label(const std::array<double, label_angles>& flags, double orientation,
                            bool mirror, double half_width, double reading_distance,
                            const LabelExtents& extents) {
    const double pi = std::acos(-1.0);
    const auto rad = [pi](double x) { return x * pi / 180; };
    // The label's widest extent across the transport direction at the angles read; 0 and
    // 180 degrees are left out.
    double extent = 0;
    for (int j = 1; j < circle; ++j) {
        if (j != 180 && flag_at(flags, j) != 0) {
            extent = std::max(extent, extents[static_cast<std::size_t>(j)]);
        }
    }
    // The factor 2000 doubles the half width and turns metres into millimetres: 0.35 at 90 degrees
    // covers 700 mm.
    double cover = std::abs(std::sin(rad(orientation)) * 2000 * half_width);
    if (mirror) {
        // The oscillating mirror deflects the scan line by 20 degrees to either side.
        cover += std::abs(std::cos(rad(orientation)) * std::tan(rad(20)) * 2000 * reading_distance);
    }
    // An extent equal to the cover passes, and a scanner that reads at none of the counted angles
    // has extent 0 and gets no note.
    return extent > cover;
}

void check_matching_label_length_scan_beam(CalculatorWindow& window, const ScannerSetup& setup,
                                           const ReadingFieldResult& result,
                                           const ReadingAreas& areas, double half_width,
                                           double reading_distance, double barcode_length,
                                           double barcode_height) {
    const double pi = std::acos(-1.0);
    const auto rad = [pi](double x) { return x * pi / 180; };
    const double w = half_width;
    const double d = reading_distance;
    // The oscillating mirror deflects the scan line by 20 degrees to either side.
    const double tan_deflection = std::tan(rad(20));
    const int count = scanners_in_use(setup);
    const LabelExtents extents = label_extents(barcode_length, barcode_height);

    for (int k = 0; k < count; ++k) {
        const auto index = static_cast<std::size_t>(k);
        const double o = setup.orientation[index];
        const bool mirror = setup.mirror_speed[index] != 0;
        // Each part is truncated for the printout, 494.97 to 494 for a half width of 0.35 at 45
        // degrees; the note further down is decided on untruncated values.
        double along = std::trunc(std::abs(std::cos(rad(o)) * 2000 * w));
        double across = std::trunc(std::abs(std::sin(rad(o)) * 2000 * w));
        if (mirror) {
            // The mirror moves the line at right angles to itself, so sine and cosine change
            // places. At orientation 0 and distance 1 it adds 727 mm across and nothing along.
            along += std::trunc(std::abs(std::sin(rad(o)) * tan_deflection * 2000 * d));
            across += std::trunc(std::abs(std::cos(rad(o)) * tan_deflection * 2000 * d));
        }
        const ReadingArea& area = areas[index];
        const std::string number = std::to_string(k + 1);
        window.append_output_message("Corresponding data of scanner " + number + ":");
        window.append_output_message("    covered area:");
        window.append_output_message(
            "        along transport direction: " + whole_number_text(along) + " mm");
        window.append_output_message(
            "        orthogonal to transport direction: " + whole_number_text(across) + " mm");
        window.append_output_message("    reading area:");
        window.append_output_message("        first area from " + std::to_string(area.first_from) +
                                     " ° to " + std::to_string(area.first_to) + " °");
        window.append_output_message("        second area from " +
                                     std::to_string(area.second_from) + " ° to " +
                                     std::to_string(area.second_to) + " °");
        window.append_output_message("");
    }

    for (int k = 0; k < count; ++k) {
        const auto index = static_cast<std::size_t>(k);
        if (scan_beam_misses_label(result.read_flags[index], setup.orientation[index],
                                   setup.mirror_speed[index] != 0, half_width, reading_distance,
                                   extents)) {
            window.set_status_color(MessageColor::fuchsia);
            window.append_status_message("Note: Scan beam of scanner " + std::to_string(k + 1) +
                                         " does not completely overlap the barcode label for "
                                         "all calculated reading angles!");
            window.append_status_message("");
            window.set_edit_color(orientation_edit(k), FieldColor::fuchsia);
        }
    }
}
