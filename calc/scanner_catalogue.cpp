/*
 * Answers lookups by model, type and list position from tables fixed at compile time. A type index
 * runs through two parallel sets of data: the name list chosen by scanner_type_names and the
 * limits table chosen by model_limits, so both must keep the same order. Nothing changes at run
 * time and the functions may be called in any order. The views, pointers and references handed out
 * lead into constants that last as long as the program, so callers own nothing.
 */
#include "calc/scanner_catalogue.h"

namespace {

constexpr std::array<std::string_view, scanner_model_count> model_names{"VRX 210", "VRX 410",
                                                                        "VRX 520"};

// Entry i names entry i of both vrx210_limits and vrx410_limits; reordering one means reordering
// all three.
constexpr std::array<std::string_view, 4> four_types{"N-Type", "M-Type", "F-Type", "L-Type"};
// Matches vrx520_limits entry by entry. M-Type is 0 here but 1 in four_types, so a type index
// means nothing without its model.
constexpr std::array<std::string_view, 2> two_types{"M-Type", "F-Type"};

// The order of the pairs is not checked: distances must not fall from d0 to d3. Two may be equal,
// as in the first VRX 210 curve, where 0.07 comes twice and the rising part has no length.
constexpr ReadingFieldCurve curve(double d0, double w0, double d1, double w1, double d2, double w2,
                                  double d3, double w3) {
    return {{{{d0, w0}, {d1, w1}, {d2, w2}, {d3, w3}}}};
}

// The order of the curves becomes the module class index. A module width of 0.4 in the first VRX
// 410 row lies from 0.35 up to below 0.5, so its curve is class1.
constexpr ScannerTypeLimits type_limits(ModuleWidthLimits module_width, ReadingFieldCurve class0,
                                        ReadingFieldCurve class1, ReadingFieldCurve class2) {
    return {module_width, {class0, class1, class2}};
}

// Per type: module widths (minimum, thresholds, maximum), then the reading-field curve of
// each module class as (distance, half width) pairs.
constexpr std::array<ScannerTypeLimits, 4> vrx210_limits{{
    type_limits({0.127, 0.15, 0.2, 0.2}, curve(0.07, 0.05, 0.07, 0.05, 0.105, 0.05, 0.11, 0.045),
                curve(0.06, 0.05, 0.077, 0.06, 0.12, 0.06, 0.13, 0.05),
                curve(0.05, 0.045, 0.11, 0.08, 0.15, 0.08, 0.16, 0.07)),
    type_limits({0.2, 0.3, 0.5, 0.5}, curve(0.08, 0.062, 0.102, 0.075, 0.2, 0.075, 0.21, 0.065),
                curve(0.07, 0.057, 0.145, 0.1, 0.23, 0.1, 0.25, 0.08),
                curve(0.06, 0.051, 0.18, 0.12, 0.29, 0.12, 0.32, 0.09)),
    type_limits({0.3, 0.35, 0.5, 0.5}, curve(0.15, 0.102, 0.198, 0.13, 0.315, 0.13, 0.35, 0.09),
                curve(0.12, 0.085, 0.23, 0.15, 0.33, 0.15, 0.38, 0.1),
                curve(0.1, 0.075, 0.275, 0.175, 0.4, 0.175, 0.475, 0.1)),
    type_limits({0.35, 0.5, 0.8, 0.8}, curve(0.175, 0.115, 0.275, 0.175, 0.4, 0.175, 0.475, 0.1),
                curve(0.15, 0.102, 0.32, 0.2, 0.5, 0.2, 0.6, 0.1),
                curve(0.1, 0.075, 0.4, 0.25, 0.55, 0.25, 0.7, 0.1)),
}};

// Where the second threshold equals the maximum, class 2 holds just that one width. In this table
// only the second row differs: there class 2 spans 0.8 to 1.
constexpr std::array<ScannerTypeLimits, 4> vrx410_limits{{
    type_limits({0.25, 0.35, 0.5, 0.5}, curve(0.3, 0.2, 0.325, 0.225, 0.45, 0.225, 0.525, 0.15),
                curve(0.275, 0.2, 0.325, 0.25, 0.525, 0.25, 0.6, 0.175),
                curve(0.2, 0.15, 0.35, 0.275, 0.6, 0.275, 0.65, 0.225)),
    type_limits({0.35, 0.5, 0.8, 1}, curve(0.4, 0.2, 0.55, 0.3, 0.7, 0.3, 0.8, 0.25),
                curve(0.3, 0.2, 0.55, 0.35, 0.8, 0.35, 0.9, 0.3),
                curve(0.3, 0.2, 0.55, 0.35, 0.9, 0.35, 1, 0.3)),
    type_limits({0.5, 0.8, 1, 1}, curve(0.4, 0.2, 0.65, 0.4, 1, 0.4, 1.2, 0.3),
                curve(0.4, 0.2, 0.7, 0.45, 1.2, 0.45, 1.4, 0.35),
                curve(0.4, 0.2, 0.7, 0.45, 1.4, 0.45, 1.6, 0.35)),
    type_limits({0.7, 0.8, 1, 1}, curve(1.1, 0.6, 1.2, 0.65, 1.8, 0.65, 2, 0.5),
                curve(1, 0.6, 1.2, 0.7, 1.95, 0.7, 2.2, 0.5),
                curve(1, 0.6, 1.2, 0.7, 2.15, 0.7, 2.4, 0.5)),
}};

// With two rows, type indices 2 and 3, valid for the other models, give nullptr here.
constexpr std::array<ScannerTypeLimits, 2> vrx520_limits{{
    type_limits({0.25, 0.3, 0.35, 0.35}, curve(0.45, 0.29, 0.475, 0.3, 0.65, 0.3, 0.75, 0.2),
                curve(0.4, 0.26, 0.55, 0.35, 0.7, 0.35, 0.8, 0.25),
                curve(0.4, 0.25, 0.55, 0.35, 0.8, 0.35, 0.9, 0.25)),
    type_limits({0.3, 0.35, 0.5, 0.5}, curve(0.6, 0.35, 0.7, 0.4, 0.95, 0.4, 1.05, 0.3),
                curve(0.5, 0.3, 0.8, 0.45, 1.05, 0.45, 1.2, 0.3),
                curve(0.45, 0.275, 0.8, 0.45, 1.3, 0.45, 1.45, 0.3)),
}};

// A list with fewer than mirror_speed_count numbers would still compile, its tail filled with
// zeros.
constexpr std::array<int, mirror_speed_count> vrx210_mirror_speeds{
    0, 8, 12, 17, 24, 33, 50, 71, 86, 105, 120, 134, 150, 172, 186, 203};
constexpr std::array<int, mirror_speed_count> vrx410_520_mirror_speeds{
    0, 15, 21, 26, 31, 34, 36, 38, 43, 48, 53, 58, 63, 72, 87, 116};

// The tables differ in length, so the span carries the size that scanner_type_limits checks
// against. The empty span for an unknown model makes every type index fail that check.
std::span<const ScannerTypeLimits> model_limits(int model_index) {
    switch (model_index) {
        case 0:
            return vrx210_limits;
        case 1:
            return vrx410_limits;
        case 2:
            return vrx520_limits;
        default:
            return {};
    }
}

}  // namespace

std::string_view scanner_model_name(int model_index) {
    // Negative indices must be caught before the cast, which would turn them into huge positions.
    if (model_index < 0 || model_index >= scanner_model_count) {
        return {};
    }
    return model_names[static_cast<std::size_t>(model_index)];
}

int scanner_model_code(int model_index) {
    // An index of -1 also ends up as 2, whereas mirror_speeds gives it the VRX 210 column.
    if (model_index == 0 || model_index == 1) {
        return model_index;
    }
    return 2;
}

std::span<const std::string_view> scanner_type_names(int model_index) {
    switch (model_index) {
        case 0:
        case 1:
            return four_types;
        case 2:
            return two_types;
        default:
            return {};
    }
}

const ScannerTypeLimits* scanner_type_limits(int model_index, int type_index) {
    const std::span<const ScannerTypeLimits> limits = model_limits(model_index);
    if (type_index < 0 || static_cast<std::size_t>(type_index) >= limits.size()) {
        return nullptr;
    }
    // The pointer leads into the constant table, not the local span, so it outlives this call.
    return &limits[static_cast<std::size_t>(type_index)];
}

const std::array<int, mirror_speed_count>& mirror_speeds(int model_index) {
    return model_index <= 0 ? vrx210_mirror_speeds : vrx410_520_mirror_speeds;
}

// Only the position can be out of range, as mirror_speeds accepts any model index. Position 3
// gives 17 for model 0 and 26 for model 2.
double get_oscillating_mirror_speed_content(int model_index, int list_position) {
    if (list_position < 0 || list_position >= mirror_speed_count) {
        return 0.0;
    }
    return mirror_speeds(model_index)[static_cast<std::size_t>(list_position)];
}
