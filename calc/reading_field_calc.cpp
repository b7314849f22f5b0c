#include "calc/reading_field_calc.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// tan of every whole label angle 0 ... 360 in radians, as the overlap check takes it: a
// sweep without a mirror checks exactly these angles at every orientation.
const std::array<double, label_angles>& whole_degree_tangents() {
    static const std::array<double, label_angles> tangents = [] {
        const double pi = std::acos(-1.0);
        std::array<double, label_angles> t{};
        for (int j = 0; j < label_angles; ++j) {
            t[static_cast<std::size_t>(j)] = std::tan(static_cast<double>(j) * pi / 180);
        }
        return t;
    }();
    return tangents;
}

// tan of the label angle, from the table where the angle is a whole degree.
double label_tangent(double degrees, double radians) {
    if (degrees >= 0 && degrees < label_angles && degrees == std::floor(degrees)) {
        return whole_degree_tangents()[static_cast<std::size_t>(degrees)];
    }
    return std::tan(radians);
}

}  // namespace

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

CReadingFieldCalc::ScanLine CReadingFieldCalc::scan_line(double scan_degrees) const {
    const double ra = rad(scan_degrees);
    return {scan_degrees, ra, std::sin(ra), std::cos(ra)};
}

CReadingFieldCalc::LabelAngle CReadingFieldCalc::label_angle(const ScanLine& line,
                                                             double label_degrees) const {
    const double rb = rad(label_degrees);
    const double rdelta = rb - line.radians;
    const double abs_delta = std::abs(label_degrees - line.angle);
    return {label_degrees, rb, abs_delta == 90 || abs_delta == 270, std::abs(std::cos(rdelta)),
            std::tan(rdelta)};
}

double CReadingFieldCalc::elements_before_overlap(const ScanLine& line, const LabelAngle& label,
                                                  double reads) const {
    // Beam allowance in mm per metre of beam.
    const double k = scanner_model <= 0 ? 3.3333333333333335 : 2.0;

    // Usable bar height: what the travel of the label during the reads, taken across the scan
    // line, and the beam allowance leave of the bars after a fixed margin of 0.5 mm.
    double m = 0;
    if (!label.along_bars && label.abs_cos_delta != 0) {
        m = (barcode_height - 0.5) -
            (std::abs(line.sine) * reads * 1000 * effective_speed / scan_frequency +
             k * beam_length) /
                label.abs_cos_delta;
    }

    if (line.angle == label.angle || label.tan_delta == 0) {
        return m > 0 ? 2 * min_elements : 0;
    }
    if (label.along_bars) {
        return 0;
    }
    return std::abs(1 / label.tan_delta) * m / mean_element_width;
}

// Consecutive fragments must overlap: the travel per scan must not exceed five elements.
// overlaps keeps the comparison for further counts at the same angles.
double CReadingFieldCalc::apply_overlap(const ScanLine& line, const LabelAngle& label, double n,
                                        std::optional<bool>& overlaps) const {
    if (!(n > 0) || label.angle == 90 || label.angle == 270) {
        return n;
    }
    if (!overlaps) {
        const double travel = effective_speed / scan_frequency * 1000;
        overlaps =
            !(label.abs_cos_delta * travel >
              5 * mean_element_width *
                  std::abs(line.cosine + line.sine * label_tangent(label.angle, label.radians)));
    }
    return *overlaps ? n : 0;
}

double CReadingFieldCalc::count_scanned_elements(double scan_degrees, double label_degrees,
                                                 double reads) const {
    const ScanLine line = scan_line(scan_degrees);
    const LabelAngle label = label_angle(line, label_degrees);
    std::optional<bool> overlaps;
    return apply_overlap(line, label, elements_before_overlap(line, label, reads), overlaps);
}

bool CReadingFieldCalc::meets_all(const ScanLine& line, double label_degrees,
                                  std::span<const Requirement> requirements) const {
    const LabelAngle label = label_angle(line, label_degrees);
    std::optional<bool> overlaps;
    for (const Requirement& required : requirements) {
        const double n = apply_overlap(
            line, label, elements_before_overlap(line, label, required.reads), overlaps);
        // A count that is not a number fails like one below the threshold.
        if (!(n >= required.threshold)) {
            return false;
        }
    }
    return true;
}

// Angle in degrees between the transport direction and the motion of the label relative to
// a sweeping scan line, from the velocity components across and along the transport direction.
double CReadingFieldCalc::deviation(double across, double along) const {
    if (along > 0) {
        return deg(std::atan(across / along));
    }
    if (along == 0) {
        return 90;
    }
    return 180 - deg(std::atan(across / along));
}

void CReadingFieldCalc::sweep_both_directions(double orientation, double mirror_speed,
                                              std::span<const Requirement> requirements,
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
        flags[static_cast<std::size_t>(j)] = meets_all(line1, b, requirements) ? 1.0 : 0.0;
    }

    // Second sweep direction: it can only take a label angle away.
    const double h2 = first_half ? v - sweep_along : v + sweep_along;
    const double f2 = deviation(g, h2);
    double a2 = e - f2;
    if (a2 < 0) {
        a2 += 180;
    }
    // Where the mirror adds nothing to the label's motion, the second direction checks the
    // first one's label angles on the same scan line at the same speed: it takes none away.
    if (h2 == h1 && f1 == 0 && f2 == 0 && a2 == a1) {
        return;
    }
    effective_speed = std::sqrt(g * g + h2 * h2);
    const ScanLine line2 = scan_line(a2);
    for (int j = 0; j < label_angles; ++j) {
        double b = j - f2;
        if (b < 0) {
            b += 360;
        }
        double& flag = flags[static_cast<std::size_t>(j)];
        if (flag == 1.0 && !meets_all(line2, b, requirements)) {
            flag = 0.0;
        }
    }
}

namespace {

// The first scanner with the orientation and mirror speed of scanner k; k if none before it.
std::size_t first_alike(const ScannerSetup& setup, std::size_t k) {
    for (std::size_t first = 0; first < k; ++first) {
        if (setup.orientation[first] == setup.orientation[k] &&
            setup.mirror_speed[first] == setup.mirror_speed[k]) {
            return first;
        }
    }
    return k;
}

}  // namespace

void CReadingFieldCalc::calculate_reading_field(const ScannerSetup& setup,
                                                ReadingFieldResult& result) {
    // Without low-bar-height optimisation 13 elements with all reads. With it, 13 elements
    // with fewer reads and 9 with all of them. A label angle is read only when every pass
    // reads it in both directions; the passes share the geometry of each angle, so they are
    // evaluated together.
    const std::array<Requirement, 1> plain{{{read_reliability, min_elements}}};
    const std::array<Requirement, 2> low_bar{{
        {read_reliability > 5 ? read_reliability - 3 : 2.0, min_elements},
        {read_reliability, min_elements_low_bar},
    }};
    const std::span<const Requirement> requirements =
        low_bar_height == 0 ? std::span<const Requirement>{plain} : low_bar;
    const int count = std::clamp(setup.count, 0, max_scanners);
    for (int i = 0; i < count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // A scanner's flags depend only on its orientation and mirror speed: one alike an
        // earlier scanner takes its flags.
        if (const std::size_t first = first_alike(setup, k); first < k) {
            result.read_flags[k] = result.read_flags[first];
            continue;
        }
        sweep_both_directions(setup.orientation[k], setup.mirror_speed[k], requirements,
                              result.read_flags[k]);
    }
}
