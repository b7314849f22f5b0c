/*
 * Tests the check that matches a reading distance and module width to a scanner type and returns
 * the half width of the beam, its length and an ok flag. A table of cases runs through one
 * parameterised test that compares the outputs, the messages and the status colour. A separate
 * test swaps the global locale to show that the numbers in the messages do not depend on it.
 */
#include "calc/distance_module_matching.h"

#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <string>
#include <vector>

#include "fake_calculator_window.h"

namespace {

constexpr int vrx210 = 0;
constexpr int vrx410 = 1;
constexpr int vrx520 = 2;

// One input with its expected outcome. `half_width` is also expected when `ok` is 0, since a
// mismatch still yields a usable width, and the beam length is derived from it instead of being
// listed.
struct MatchCase {
    const char* name;
    int model_index;
    int type_index;
    double module_width;  // mm
    double distance;      // m
    int ok;
    double half_width;  // m
    std::vector<std::string> messages;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// MatchCase. It makes a failure show the case name.
void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.name;
}

class DistanceModuleMatching : public testing::TestWithParam<MatchCase> {};

TEST_P(DistanceModuleMatching, ReportsRangeAndReturnsHalfWidth) {
    const MatchCase& c = GetParam();
    FakeCalculatorWindow window;
    window.status_messages.clear();
    window.status_color = MessageColor::window_text;
    // Start values that no case expects, so an output the call leaves unset fails the test.
    double beam_length = -1;
    double half_width = -1;
    int ok = -1;
    check_matching_distance_module(window, c.model_index, c.type_index, beam_length, ok, half_width,
                                   c.module_width, c.distance);
    EXPECT_EQ(ok, c.ok);
    // The bound has to be far below the 5e-10 m steps of the tolerance cases, or 0.07 and 0.07 -
    // 5e-10 would pass for each other.
    EXPECT_NEAR(half_width, c.half_width, 1e-12);
    // Distance and half width are the legs of a right triangle and the beam is its hypotenuse.
    // With a half width of 0, as for a type that matches nothing, the length equals the distance.
    EXPECT_NEAR(beam_length, std::sqrt(c.distance * c.distance + c.half_width * c.half_width),
                1e-12);
    EXPECT_EQ(window.status_messages, c.messages);
    // The list turns red whenever ok becomes 0, also when no message says why.
    EXPECT_EQ(window.status_color, c.ok == 1 ? MessageColor::window_text : MessageColor::red);
}

// Names the module range of the whole type, so modules that are too small (0.3) and too wide (1.2)
// share this text.
const std::string module_410m =
    "Error: Module width is not within range 0.35 mm and 1 mm for selected scanner type!";

// With a valid module the distance is held against the range of its class; with an invalid one,
// against the overall range of the type. Module 0.3 at 0.9 m thus gets no distance message,
// although class 0 ends at 0.8 m. Outside the class range the half width stays at the end value:
// 0.2 below and 0.25 above for class 0. Limits allow a small tolerance: 5e-10 beyond passes, 2e-9
// does not. Within it the falling edge is simply continued, which gives 0.07 - 5e-10 just past
// 0.16 m.
INSTANTIATE_TEST_SUITE_P(
    Cases, DistanceModuleMatching,
    testing::Values(
        MatchCase{"plateau_at_first_threshold", vrx410, 1, 0.5, 0.8, 1, 0.35, {}},
        MatchCase{"falling_edge_of_class_2", vrx410, 1, 0.9, 0.95, 1, 0.325, {}},
        MatchCase{"rising_edge_of_class_0", vrx410, 1, 0.4, 0.475, 1, 0.25, {}},
        MatchCase{"class_0_below_its_range",
                  vrx410,
                  1,
                  0.35,
                  0.3,
                  0,
                  0.2,
                  {"Error: Reading distance is not within range 0.4 m and 0.8 m for selected "
                   "scanner type and module width!"}},
        MatchCase{"class_1_beyond_its_range",
                  vrx410,
                  1,
                  0.6,
                  0.95,
                  0,
                  0.3,
                  {"Error: Reading distance is not within range 0.3 m and 0.9 m for selected "
                   "scanner type and module width!"}},
        MatchCase{"module_too_small_distance_inside_overall_range",
                  vrx410,
                  1,
                  0.3,
                  0.9,
                  0,
                  0.25,
                  {module_410m}},
        MatchCase{"module_too_small_distance_beyond_overall_range",
                  vrx410,
                  1,
                  0.3,
                  1.5,
                  0,
                  0.25,
                  {module_410m,
                   "Error: Reading distance is not within range 0.3 m and 1 m for selected "
                   "scanner type!"}},
        MatchCase{"module_too_small_distance_below_overall_range",
                  vrx410,
                  1,
                  0.3,
                  0.1,
                  0,
                  0.2,
                  {module_410m,
                   "Error: Reading distance is not within range 0.3 m and 1 m for selected "
                   "scanner type!"}},
        // 1 + 5e-10 m lies beyond class 0 (0.4 ... 0.8) but within the tolerance of the
        // overall maximum 1 m: no distance message, half width w3 of class 0.
        MatchCase{"module_too_small_distance_within_tolerance_of_overall_maximum",
                  vrx410,
                  1,
                  0.3,
                  1 + 5e-10,
                  0,
                  0.25,
                  {module_410m}},
        MatchCase{
            "module_too_wide_distance_interpolated", vrx410, 1, 1.2, 0.95, 0, 0.325, {module_410m}},
        MatchCase{"module_within_tolerance_of_maximum", vrx410, 1, 1 + 5e-10, 0.95, 1, 0.325, {}},
        MatchCase{"distance_within_tolerance_of_d3",
                  vrx210,
                  0,
                  0.2,
                  0.16 + 5e-10,
                  1,
                  0.07 - 5e-10 * 0.01 / 0.01,
                  {}},
        MatchCase{"distance_just_beyond_tolerance",
                  vrx210,
                  0,
                  0.2,
                  0.16 + 2e-9,
                  0,
                  0.07,
                  {"Error: Reading distance is not within range 0.05 m and 0.16 m for selected "
                   "scanner type and module width!"}},
        MatchCase{"equal_first_points_use_the_plateau", vrx210, 0, 0.127, 0.07, 1, 0.05, {}},
        MatchCase{"second_type_of_vrx520_is_f_type", vrx520, 1, 0.4, 1.0, 1, 0.45, {}},
        MatchCase{"type_without_limits_matches_nothing", vrx520, 2, 0.4, 1.0, 0, 0.0, {}},
        MatchCase{"no_type_selected_matches_nothing", vrx410, -1, 0.5, 0.8, 0, 0.0, {}}),
    [](const testing::TestParamInfo<MatchCase>& info) { return std::string{info.param.name}; });

struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(DistanceModuleMatchingText, NumbersKeepTheDecimalPointWhateverTheLocale) {
    // The locale owns the facet and deletes it with its last user, so the `new` needs no delete.
    // C++ streams created from here on take up the comma unless they are given another locale.
    const std::locale previous = std::locale::global(std::locale(std::locale(), new DecimalComma));
    FakeCalculatorWindow window;
    window.status_messages.clear();
    double beam_length = 0;
    double half_width = 0;
    int ok = 0;
    // Module and distance are both out of range, so both messages appear, each with a fraction
    // that would read 0,35 or 0,3 under this locale.
    check_matching_distance_module(window, vrx410, 1, beam_length, ok, half_width, 0.3, 1.5);
    // Restored before the comparison, so that neither googletest's output nor later tests run with
    // the comma.
    std::locale::global(previous);
    EXPECT_EQ(window.status_messages,
              (std::vector<std::string>{module_410m,
                                        "Error: Reading distance is not within range 0.3 m and "
                                        "1 m for selected scanner type!"}));
}

}  // namespace
