#include "calc/reading_field_calc.h"

#include <algorithm>
#include <cmath>

CReadingFieldCalc::CReadingFieldCalc(double scan_frequency, double reading_distance,
                                     double beam_length, double transport_speed,
                                     double module_width, double barcode_height, double print_ratio,
                                     double read_reliability, std::int32_t code_type,
                                     std::int32_t low_bar_height, std::int32_t scanner_model)
    : scan_frequency(scan_frequency),
      reading_distance(reading_distance),
      beam_length(beam_length),
      transport_speed(transport_speed),
      effective_speed(transport_speed),
      module_width(module_width),
      barcode_height(barcode_height),
      print_ratio(print_ratio),
      read_reliability(read_reliability),
      code_type(code_type),
      low_bar_height(low_bar_height),
      scanner_model(scanner_model),
      pi(std::acos(-1.0)),
      min_elements(13.0),
      min_elements_low_bar(9.0) {
    set_mean_element_width();
}

void CReadingFieldCalc::set_mean_element_width() {
    const double w = module_width;
    const double r = print_ratio;
    switch (code_type) {
        case 0:  // Code 128
            mean_element_width = w * 11 / 6;
            break;
        case 1:  // Code 93
            mean_element_width = w * 9 / 6;
            break;
        case 2:  // EAN / UPC
            mean_element_width = w * 7 * 0.25;
            break;
        case 3:  // Code 39
            mean_element_width = w * (3 * r + 6) / 9;
            break;
        case 4:  // Codabar
            mean_element_width = w * (3 * r + 4) / 7;
            break;
        case 5:  // Code 2/5-Interleaved
            mean_element_width = (2 * r + 3) * w * 0.2;
            break;
        default:
            mean_element_width = -1.0;
            break;
    }
}

CReadingFieldCalc::ScanLine CReadingFieldCalc::scan_line(double a) const {
    const double ra = rad(a);
    return {a, ra, std::sin(ra), std::cos(ra)};
}

double CReadingFieldCalc::count_scanned_elements(double a, double b, double c) const {
    return count_elements(scan_line(a), b, c);
}

double CReadingFieldCalc::count_elements(const ScanLine& line, double b, double c) const {
    const double a = line.angle;
    const double rb = rad(b);
    const double delta = b - a;
    const double rdelta = rb - line.radians;
    // Beam allowance in mm per metre of beam.
    const double k = scanner_model <= 0 ? 3.3333333333333335 : 2.0;
    const double abs_delta = std::abs(delta);
    const bool along_bars = abs_delta == 90 || abs_delta == 270;
    const double abs_cos_delta = std::abs(std::cos(rdelta));

    // Usable bar height: what the travel of the label during c scans, taken across the scan
    // line, and the beam allowance leave of the bars after a fixed margin of 0.5 mm.
    double m = 0;
    if (!along_bars && abs_cos_delta != 0) {
        m = (barcode_height - 0.5) -
            (std::abs(line.sine) * c * 1000 * effective_speed / scan_frequency + k * beam_length) /
                abs_cos_delta;
    }

    const double tan_delta = std::tan(rdelta);
    double n = 0;
    if (a == b || tan_delta == 0) {
        n = m > 0 ? 2 * min_elements : 0;
    } else if (along_bars) {
        n = 0;
    } else {
        n = std::abs(1 / tan_delta) * m / mean_element_width;
    }

    // Consecutive fragments must overlap: the travel per scan must not exceed five elements.
    if (n > 0 && b != 90 && b != 270) {
        const double travel = effective_speed / scan_frequency * 1000;
        if (abs_cos_delta * travel >
            5 * mean_element_width * std::abs(line.cosine + line.sine * std::tan(rb))) {
            n = 0;
        }
    }
    return n;
}

// Angle in degrees between the transport direction and the motion of the label relative to
// a sweeping scan line, from the velocity components g (across) and h (along).
double CReadingFieldCalc::deviation(double g, double h) const {
    if (h > 0) {
        return deg(std::atan(g / h));
    }
    if (h == 0) {
        return 90;
    }
    return 180 - deg(std::atan(g / h));
}

void CReadingFieldCalc::sweep_both_directions(double orientation, double mirror_speed, double reads,
                                              double threshold, bool only_keep_read,
                                              std::array<double, label_angles>& flags) {
    const double e = orientation;
    const double v = transport_speed;
    const double vs = rad(mirror_speed) * reading_distance;
    const bool first_half = e <= 90;
    const double e_prime = first_half ? e : 180 - e;
    const double g = std::cos(rad(e_prime)) * vs;
    const double sweep_along = std::sin(rad(e_prime)) * vs;

    // First sweep direction.
    const double h1 = first_half ? v + sweep_along : v - sweep_along;
    effective_speed = std::sqrt(g * g + h1 * h1);
    const double f1 = deviation(g, h1);
    double a1 = e + f1;
    if (a1 >= 180) {
        a1 -= 180;
    }
    const ScanLine line1 = scan_line(a1);
    for (int j = 0; j < label_angles; ++j) {
        double b = f1 + j;
        if (b > 360) {
            b -= 360;
        }
        const bool reads_here = count_elements(line1, b, reads) >= threshold;
        double& flag = flags[static_cast<std::size_t>(j)];
        flag = reads_here && (!only_keep_read || flag == 1.0) ? 1.0 : 0.0;
    }

    // Second sweep direction.
    const double h2 = first_half ? v - sweep_along : v + sweep_along;
    effective_speed = std::sqrt(g * g + h2 * h2);
    const double f2 = deviation(g, h2);
    double a2 = e - f2;
    if (a2 < 0) {
        a2 += 180;
    }
    const ScanLine line2 = scan_line(a2);
    for (int j = 0; j < label_angles; ++j) {
        double b = j - f2;
        if (b < 0) {
            b += 360;
        }
        double& flag = flags[static_cast<std::size_t>(j)];
        // A count that is not a number fails like one below the threshold.
        if (!(count_elements(line2, b, reads) >= threshold) && flag == 1.0) {
            flag = 0.0;
        }
    }
}

void CReadingFieldCalc::calculate_reading_field(const ScannerSetup& setup,
                                                ReadingFieldResult& result) {
    const int count = std::clamp(setup.count, 0, max_scanners);
    const auto sweep_all = [&](double reads, double threshold, bool only_keep_read) {
        for (int i = 0; i < count; ++i) {
            const auto k = static_cast<std::size_t>(i);
            sweep_both_directions(setup.orientation[k], setup.mirror_speed[k], reads, threshold,
                                  only_keep_read, result.read_flags[k]);
        }
    };
    if (low_bar_height == 0) {
        sweep_all(read_reliability, min_elements, false);
        return;
    }
    // Low bar height: at least 13 elements with fewer reads, and at least 9 with all of them.
    sweep_all(read_reliability > 5 ? read_reliability - 3 : 2.0, min_elements, false);
    sweep_all(read_reliability, min_elements_low_bar, true);
}
