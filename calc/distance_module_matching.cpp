/*
 * Turns a module width and a reading distance into the half width of the scan line, reporting
 * values outside the scanner type's limits on the way. The module width picks one of the type's
 * curves, and the distance is then looked up on that curve's four points. A refused width does not
 * stop the run: a curve is still chosen and half_width and beam_length are still set, so ok alone
 * tells whether they belong to a valid match.
 */
#include "calc/distance_module_matching.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/number_text.h"
#include "calc/scanner_catalogue.h"

namespace {

// Tolerance added to every upper bound.
constexpr double epsilon = 1e-9;

void report_error(CalculatorWindow& window, int& ok, const std::string& message) {
    ok = 0;
    window.set_status_color(MessageColor::red);
    window.append_status_message(message);
}

std::string module_range_message(const ModuleWidthLimits& widths) {
    return "Error: Module width is not within range " + general_number_text(widths.minimum) +
           " mm and " + general_number_text(widths.maximum) + " mm for selected scanner type!";
}

std::string distance_range_message(double from, double to, std::string_view tail) {
    return "Error: Reading distance is not within range " + general_number_text(from) + " m and " +
           general_number_text(to) + " m for selected scanner type" + std::string{tail} + "!";
}

}  // namespace

void check_matching_distance_module(CalculatorWindow& window, int model_index, int type_index,
                                    double& beam_length, int& ok, double& half_width,
                                    double module_width, double reading_distance) {
    const double m = module_width;
    const double d = reading_distance;
    ok = 1;
    half_width = 0;

    const ScannerTypeLimits* const limits = scanner_type_limits(model_index, type_index);
    if (limits == nullptr) {
        ok = 0;
        window.set_status_color(MessageColor::red);
        // half_width is still 0 here, so the beam length is the plain distance.
        beam_length = std::sqrt(d * d + half_width * half_width);
        return;
    }

    // The span over all the type's curves, used only when the module width was refused and the
    // chosen curve's own range says little.
    double d_min = limits->curves[0].points[0].distance;
    double d_max = d_min;
    for (const ReadingFieldCurve& curve : limits->curves) {
        for (const ReadingFieldPoint& point : curve.points) {
            d_min = std::min(d_min, point.distance);
            d_max = std::max(d_max, point.distance);
        }
    }

    const ModuleWidthLimits& widths = limits->module_width;
    int module_class = 0;
    if (m >= widths.first_threshold && m >= widths.second_threshold) {
        module_class = 2;
        if (m > widths.maximum + epsilon) {
            report_error(window, ok, module_range_message(widths));
        }
    } else if (m >= widths.first_threshold) {
        module_class = 1;
    } else if (!(m >= widths.minimum)) {
        // module_class stays 0, so the first curve serves a width that is too small, or NaN.
        report_error(window, ok, module_range_message(widths));
    }

    const auto& p = limits->curves[static_cast<std::size_t>(module_class)].points;
    const double d0 = p[0].distance, w0 = p[0].half_width;
    const double d1 = p[1].distance, w1 = p[1].half_width;
    const double d2 = p[2].distance, w2 = p[2].half_width;
    const double d3 = p[3].distance, w3 = p[3].half_width;
    if (d0 <= d && d <= d3 + epsilon) {
        if (d >= d1 && d >= d2) {
            // Linear from w2 at d2 to w3 at d3. With the points (1, 0.4) and (2, 0.2), a distance
            // of 1.5 gives 0.4 - 0.5 * 0.2 / 1 = 0.3.
            half_width = w2 - (d - d2) * (w2 - w3) / (d3 - d2);
        } else if (d >= d1) {
            // w2 holds for the whole middle stretch; w1 only shapes the rise before d1.
            half_width = w2;
        } else {
            half_width = (d - d0) * (w1 - w0) / (d1 - d0) + w0;
        }
    } else {
        if (ok == 1) {
            report_error(window, ok, distance_range_message(d0, d3, " and module width"));
        } else if (d < d_min || d > d_max + epsilon) {
            // The module width was refused already: only a distance outside every class of
            // the type is worth a message.
            window.append_status_message(distance_range_message(d_min, d_max, ""));
        }
        // In this branch d >= d0 can only mean a distance beyond d3.
        half_width = d >= d0 ? w3 : w0;
    }

    beam_length = std::sqrt(d * d + half_width * half_width);
}
