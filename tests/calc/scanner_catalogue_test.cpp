/*
 * Checks the lookups that turn a model index, and a type or mirror position within that model,
 * into names, codes, limits and speeds. The tests share no state and can run in any order. An
 * index out of range gets a different answer from one lookup to the next, and the expectations pin
 * these down: an empty list, a null pointer, code 2 or speed 0.0.
 */
#include "calc/scanner_catalogue.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

// Copies the names into a vector, so that a whole list compares with == and an index without types
// gives an empty one.
std::vector<std::string_view> type_names(int model_index) {
    const auto names = scanner_type_names(model_index);
    return {names.begin(), names.end()};
}

TEST(ScannerCatalogue, ModelsAndTheirTypes) {
    EXPECT_EQ(scanner_model_name(0), "VRX 210");
    EXPECT_EQ(scanner_model_name(1), "VRX 410");
    EXPECT_EQ(scanner_model_name(2), "VRX 520");
    const std::vector<std::string_view> four{"N-Type", "M-Type", "F-Type", "L-Type"};
    EXPECT_EQ(type_names(0), four);
    EXPECT_EQ(type_names(1), four);
    EXPECT_EQ(type_names(2), (std::vector<std::string_view>{"M-Type", "F-Type"}));
    EXPECT_TRUE(type_names(3).empty());
    EXPECT_TRUE(type_names(-1).empty());
}

TEST(ScannerCatalogue, ModelCodeMapsEveryOtherIndexToTwo) {
    EXPECT_EQ(scanner_model_code(0), 0);
    EXPECT_EQ(scanner_model_code(1), 1);
    EXPECT_EQ(scanner_model_code(2), 2);
    EXPECT_EQ(scanner_model_code(-1), 2);
    EXPECT_EQ(scanner_model_code(7), 2);
}

TEST(ScannerCatalogue, TypeLimitsExistOnlyForListedTypes) {
    // The type index counts within the model's own list: 1 is "F-Type" here, but "M-Type" for
    // models 0 and 1.
    EXPECT_NE(scanner_type_limits(2, 1), nullptr);
    EXPECT_EQ(scanner_type_limits(2, 2), nullptr);  // the "VRX 520" has two types
    EXPECT_EQ(scanner_type_limits(1, -1), nullptr);
    EXPECT_EQ(scanner_type_limits(3, 0), nullptr);
    // The "VRX 520" "F-Type" is its second entry, with the limits of that type.
    EXPECT_DOUBLE_EQ(scanner_type_limits(2, 1)->module_width.minimum, 0.3);
    EXPECT_DOUBLE_EQ(scanner_type_limits(2, 1)->curves[2].points[3].distance, 1.45);
}

TEST(ScannerCatalogue, MirrorSpeedByModelAndPosition) {
    EXPECT_EQ(get_oscillating_mirror_speed_content(0, 15), 203.0);
    EXPECT_EQ(get_oscillating_mirror_speed_content(-1, 15), 203.0);  // 0 or less: "VRX 210"
    EXPECT_EQ(get_oscillating_mirror_speed_content(1, 15), 116.0);
    EXPECT_EQ(get_oscillating_mirror_speed_content(2, 1), 15.0);
    EXPECT_EQ(get_oscillating_mirror_speed_content(1, 0), 0.0);
    EXPECT_EQ(get_oscillating_mirror_speed_content(1, -1), 0.0);
    EXPECT_EQ(get_oscillating_mirror_speed_content(0, 16), 0.0);
    EXPECT_EQ(mirror_speeds(0)[1], 8);
    EXPECT_EQ(mirror_speeds(2)[13], 72);
}

}  // namespace
