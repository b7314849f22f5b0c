#pragma once

#include <array>
#include <span>
#include <string_view>

// The scanner catalogue: models, their types, the limits of each type and the speeds of the
// oscillating mirror. Model indices are the positions of the scanner line selection
// (0 "VRX 210", 1 "VRX 410", 2 "VRX 520"); type indices are positions in the model's own
// type list.

constexpr int scanner_model_count = 3;
constexpr int mirror_speed_count = 16;

// "VRX 210", "VRX 410", "VRX 520"; an empty name for an index outside the catalogue.
std::string_view scanner_model_name(int model_index);

// Model code for the computation: 0 gives 0, 1 gives 1, any other index gives 2.
int scanner_model_code(int model_index);

// The type names the window lists for the model; empty for an index outside the catalogue.
std::span<const std::string_view> scanner_type_names(int model_index);

// Module widths in mm. Class 0 lies below first_threshold, class 1 from first_threshold up
// to below second_threshold, class 2 from second_threshold up to maximum.
struct ModuleWidthLimits {
    double minimum;
    double first_threshold;
    double second_threshold;
    double maximum;
};

// One point of a reading-field curve: reading distance and half width of the field, in m.
struct ReadingFieldPoint {
    double distance;
    double half_width;
};

// Rises from points[0] to points[1], stays level up to points[2], falls to points[3].
struct ReadingFieldCurve {
    std::array<ReadingFieldPoint, 4> points;
};

constexpr int module_class_count = 3;

// The limits of one model and type.
struct ScannerTypeLimits {
    ModuleWidthLimits module_width;
    std::array<ReadingFieldCurve, module_class_count> curves;  // by module class
};

// The limits of the model's type, or nullptr when the catalogue has no such model or type.
const ScannerTypeLimits* scanner_type_limits(int model_index, int type_index);

// Mirror speeds in degrees per second by list position: the "VRX 210" column for a model
// index of 0 or less, the column of the other models otherwise.
const std::array<int, mirror_speed_count>& mirror_speeds(int model_index);

// The speed at a position of a mirror list; 0 for a position outside the list.
double get_oscillating_mirror_speed_content(int model_index, int list_position);
