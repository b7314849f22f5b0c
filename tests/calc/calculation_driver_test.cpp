/*
 * Runs the whole calculation against a fake window and checks what it leaves there: status and
 * output messages, field and indicator colours, drawings and the returned records. A test starts
 * from the fake's default settings, changes a few texts or list positions, calls do_calculation
 * and reads the results back from the window and the records. The tests follow the stages of a
 * run: texts that are no numbers end it first, values out of range next, while a mismatch of
 * distance and module width or a note about a scan beam is reported and the run goes on.
 */
#include "calc/calculation_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_calculator_window.h"

namespace {

using Lines = std::vector<std::string>;

// The status lists expected below begin with this message and an empty line; the outcome follows.
const std::string start = "Start calculation!";
const std::string finished = "Calculation successfully finished!";
const std::string mismatch =
    "Error: Reading distance and module width do not match for selected scanner type!";

// The comparison is exact: a flag merely near zero counts as set.
bool all_zero(const ReadingFieldResult& result) {
    return std::all_of(result.read_flags.begin(), result.read_flags.end(), [](const auto& row) {
        return std::all_of(row.begin(), row.end(), [](double flag) { return flag == 0.0; });
    });
}

// The bounds are degrees, and an area may wrap past 359, as 353 to 97 does, so a start may be
// greater than its end.
bool area_is(const ReadingArea& area, int first_from, int first_to, int second_from,
             int second_to) {
    return area.first_from == first_from && area.first_to == first_to &&
           area.second_from == second_from && area.second_to == second_to;
}

// Red fields after the run; all others must be back to the window colour.
void expect_red_edits(const FakeCalculatorWindow& window, std::vector<CalculatorEdit> red) {
    // Goes through every edit, not just the listed ones, so that a field coloured by mistake fails
    // as well, a fuchsia one included; the number in the failure text is the edit's enum value.
    for (int e = 0; e < calculator_edit_count; ++e) {
        const auto edit = static_cast<CalculatorEdit>(e);
        const bool is_red = std::find(red.begin(), red.end(), edit) != red.end();
        EXPECT_EQ(window.edit_color(edit), is_red ? FieldColor::red : FieldColor::window)
            << "edit " << e;
    }
}

// The window's default settings: VRX 410 "F-Type", two scanners at 45 and 135 degrees.
// Half width at 0.45 m is 0.24 m (rising edge of module class 0); each scanner reads within
// 52 degrees of its scan line, limited by 2 reads for 13 elements.
TEST(DoCalculation, DefaultSettingsReadAllAround) {
    FakeCalculatorWindow window;
    const CalculationRecords records = do_calculation(window);

    EXPECT_TRUE(window.graph_page_shown);
    EXPECT_EQ(window.status_messages, (Lines{start, "", finished}));
    EXPECT_EQ(window.status_color, MessageColor::window_text);
    EXPECT_EQ(window.indicator, IndicatorColor::green);
    expect_red_edits(window, {});

    // The run draws twice: first an empty result with the scanner count already set, then the
    // calculated one. The size is asserted because the lines below index into the list.
    ASSERT_EQ(window.drawings.size(), 2u);
    EXPECT_EQ(window.drawings[0].result.count, 2);
    EXPECT_TRUE(all_zero(window.drawings[0].result));
    // Scanner 1 reads up to 45 + 52 = 97 degrees, so flag 97 is the last one set in its first area
    // and 98 is clear.
    EXPECT_EQ(window.drawings[1].result.read_flags[0][97], 1.0);
    EXPECT_EQ(window.drawings[1].result.read_flags[0][98], 0.0);

    // A scanner reads around its line and again on the opposite side: 45 - 52 = -7 is 353 and 45 +
    // 52 = 97, then 180 more gives 173 and 277. For the second scanner, 135 + 52 + 180 = 367 wraps
    // to 7.
    EXPECT_TRUE(area_is(records.areas[0], 353, 97, 173, 277));
    EXPECT_TRUE(area_is(records.areas[1], 83, 187, 263, 7));
    // The area of a scanner not in use stays at zeros.
    EXPECT_TRUE(area_is(records.areas[2], 0, 0, 0, 0));
    EXPECT_EQ(records.result.count, 2);
    EXPECT_EQ(records.setup.orientation[1], 135.0);
    EXPECT_EQ(records.inputs.scanner_model, 1);
    EXPECT_EQ(records.inputs.scanner_type, 2);
    EXPECT_EQ(records.inputs.read_reliability, 4.0);
    EXPECT_EQ(records.inputs.print_ratio, 2.0);

    // 0.24 m x 2000 x cos 45 = 339.4 mm both ways.
    EXPECT_EQ(
        window.output_messages,
        (Lines{"Corresponding data of scanner 1:", "    covered area:",
               "        along transport direction: 339 mm",
               "        orthogonal to transport direction: 339 mm",
               "    reading area:", "        first area from 353 ° to 97 °",
               "        second area from 173 ° to 277 °", "", "Corresponding data of scanner 2:",
               "    covered area:", "        along transport direction: 339 mm",
               "        orthogonal to transport direction: 339 mm",
               "    reading area:", "        first area from 83 ° to 187 °",
               "        second area from 263 ° to 7 °", ""}));
}

// The first run fails on its zero frequency and leaves an error and a red field; the second must
// clear both. The sixteen output lines are eight for each of the two scanners.
TEST(DoCalculation, EachRunStartsAfresh) {
    FakeCalculatorWindow window;
    window.set_text(CalculatorEdit::frequency, "0");
    do_calculation(window);
    window.set_text(CalculatorEdit::frequency, "1000");
    do_calculation(window);
    EXPECT_EQ(window.status_messages, (Lines{start, "", finished}));
    EXPECT_EQ(window.output_messages.size(), 16u);
    expect_red_edits(window, {});
}

// One field set to a bad text and the message it must give; the name becomes the end of the test's
// name.
struct InputErrorCase {
    const char* name;
    CalculatorEdit edit;
    const char* text;
    std::string message;
};

// GoogleTest finds this overload through the parameter's type and prints the name; without it a
// failure would show the raw bytes of the structure.
void PrintTo(const InputErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class InputError : public testing::TestWithParam<InputErrorCase> {};

// A single bad field ends the run before the calculation: its message is the only one after the
// start, nothing is output, and just the first, empty drawing is made. The zeroed result still
// carries the default count of two scanners.
TEST_P(InputError, EndsTheRunWithItsMessageAndARedField) {
    const InputErrorCase& c = GetParam();
    FakeCalculatorWindow window;
    window.set_text(c.edit, c.text);
    const CalculationRecords records = do_calculation(window);
    EXPECT_EQ(window.status_messages, (Lines{start, "", c.message}));
    EXPECT_EQ(window.status_color, MessageColor::red);
    EXPECT_EQ(window.indicator, IndicatorColor::red);
    expect_red_edits(window, {c.edit});
    EXPECT_TRUE(window.output_messages.empty());
    EXPECT_EQ(window.drawings.size(), 1u);
    EXPECT_TRUE(all_zero(records.result));
    EXPECT_EQ(records.result.count, 2);
}

// The first eight texts are not accepted as numbers: empty, a lone point, letters, extra leading
// zeros as in 05 or 00.5, and a fraction such as 0.5 for an orientation. The other eight are
// numbers outside their limits: the measures must be above 0, and an orientation must be at least
// 0 and below 180, with the same wording for both ends.
INSTANTIATE_TEST_SUITE_P(
    Messages, InputError,
    testing::Values(
        InputErrorCase{"frequency_leading_zero", CalculatorEdit::frequency, "05",
                       "Error: Scan frequency is not a real number!"},
        InputErrorCase{"distance_empty", CalculatorEdit::distance, "",
                       "Error: Reading distance is not a real number!"},
        InputErrorCase{"speed_text", CalculatorEdit::speed, "fast",
                       "Error: Transport speed is not a real number!"},
        InputErrorCase{"module_double_zero", CalculatorEdit::module, "00.5",
                       "Error: Module width is not a real number!"},
        InputErrorCase{"height_point", CalculatorEdit::barcode_height, ".",
                       "Error: Barcode height is not a real number!"},
        InputErrorCase{"length_text", CalculatorEdit::barcode_length, "x1",
                       "Error: Barcode length is not a real number!"},
        InputErrorCase{"first_orientation_fraction", CalculatorEdit::first_scanner_orientation,
                       "0.5", "Error: 1st scanner orientation is not a number!"},
        InputErrorCase{"second_orientation_leading_zero",
                       CalculatorEdit::second_scanner_orientation, "05",
                       "Error: 2nd scanner orientation is not a number!"},
        InputErrorCase{"frequency_zero", CalculatorEdit::frequency, "0",
                       "Error: Scan frequency is lower or equal than/to 0!"},
        InputErrorCase{"distance_negative", CalculatorEdit::distance, "-0.45",
                       "Error: Distance is lower or equal than/to 0!"},
        InputErrorCase{"speed_negative", CalculatorEdit::speed, "-1",
                       "Error: Transport speed is lower or equal than/to 0!"},
        InputErrorCase{"module_zero", CalculatorEdit::module, "0",
                       "Error: Module width is lower or equal than/to 0!"},
        InputErrorCase{"height_negative", CalculatorEdit::barcode_height, "-20",
                       "Error: Barcode height is lower or equal than/to 0!"},
        InputErrorCase{"length_zero", CalculatorEdit::barcode_length, "0.0",
                       "Error: Barcode length is lower or equal than/to 0!"},
        InputErrorCase{"first_orientation_180", CalculatorEdit::first_scanner_orientation, "180",
                       "Error: 1st scanner orientation is greater or equal than 180°!"},
        InputErrorCase{"second_orientation_negative", CalculatorEdit::second_scanner_orientation,
                       "-1", "Error: 2nd scanner orientation is greater or equal than 180°!"}),
    [](const testing::TestParamInfo<InputErrorCase>& info) {
        // The name goes into the test's name, so it may hold only letters, digits and underscores
        // and must be unique within the table.
        return std::string{info.param.name};
    });

// The range checks need all texts in use to be readable first: frequency 0 and length -5 would be
// errors on their own, but here they are neither reported nor coloured.
TEST(DoCalculation, ParseFailuresSuppressRangeMessages) {
    FakeCalculatorWindow window;
    window.set_text(CalculatorEdit::frequency, "0");
    window.set_text(CalculatorEdit::speed, "05");
    window.set_text(CalculatorEdit::barcode_length, "-5");
    window.set_text(CalculatorEdit::second_scanner_orientation, "abc");
    do_calculation(window);
    EXPECT_EQ(window.status_messages,
              (Lines{start, "", "Error: Transport speed is not a real number!",
                     "Error: 2nd scanner orientation is not a number!"}));
    expect_red_edits(window, {CalculatorEdit::speed, CalculatorEdit::second_scanner_orientation});
}

// Every edit of a five-scanner run fails the same stage: the messages of the table, one per
// edit, in field order, and every edit red.
struct StageCase {
    const char* name;
    // Indexed by the enum value of CalculatorEdit, so there must be a text for each of the eleven
    // edits, in enum order.
    std::vector<std::string> texts;  // frequency ... barcode length, orientations 1 ... 5
    Lines messages;
};

void PrintTo(const StageCase& c, std::ostream* os) {
    *os << c.name;
}

class EveryInputFails : public testing::TestWithParam<StageCase> {};

TEST_P(EveryInputFails, ListsAllElevenMessagesInFieldOrder) {
    const StageCase& c = GetParam();
    FakeCalculatorWindow window;
    // Position 4 means five scanners, so that all five orientations are checked.
    window.set_position(CalculatorList::scanner_number, 4);
    std::vector<CalculatorEdit> all;
    for (int e = 0; e < calculator_edit_count; ++e) {
        const auto edit = static_cast<CalculatorEdit>(e);
        window.set_text(edit, c.texts[static_cast<std::size_t>(e)]);
        all.push_back(edit);
    }
    do_calculation(window);
    Lines expected{start, ""};
    expected.insert(expected.end(), c.messages.begin(), c.messages.end());
    EXPECT_EQ(window.status_messages, expected);
    EXPECT_EQ(window.status_color, MessageColor::red);
    EXPECT_EQ(window.indicator, IndicatorColor::red);
    expect_red_edits(window, all);
}

// In the range row all eleven texts must pass as numbers, since a single unreadable one would hold
// back the range messages; 180.5 does pass and is then too large.
INSTANTIATE_TEST_SUITE_P(
    Stages, EveryInputFails,
    testing::Values(StageCase{"parse",
                              {"05", "", "fast", "00.5", ".", "x1", "0.5", "05", "abc", "", "x"},
                              {"Error: Scan frequency is not a real number!",
                               "Error: Reading distance is not a real number!",
                               "Error: Transport speed is not a real number!",
                               "Error: Module width is not a real number!",
                               "Error: Barcode height is not a real number!",
                               "Error: Barcode length is not a real number!",
                               "Error: 1st scanner orientation is not a number!",
                               "Error: 2nd scanner orientation is not a number!",
                               "Error: 3rd scanner orientation is not a number!",
                               "Error: 4th scanner orientation is not a number!",
                               "Error: 5th scanner orientation is not a number!"}},
                    StageCase{
                        "range",
                        {"0", "-1", "-1", "0", "-20", "0", "180", "-1", "200", "359", "180.5"},
                        {"Error: Scan frequency is lower or equal than/to 0!",
                         "Error: Distance is lower or equal than/to 0!",
                         "Error: Transport speed is lower or equal than/to 0!",
                         "Error: Module width is lower or equal than/to 0!",
                         "Error: Barcode height is lower or equal than/to 0!",
                         "Error: Barcode length is lower or equal than/to 0!",
                         "Error: 1st scanner orientation is greater or equal than 180°!",
                         "Error: 2nd scanner orientation is greater or equal than 180°!",
                         "Error: 3rd scanner orientation is greater or equal than 180°!",
                         "Error: 4th scanner orientation is greater or equal than 180°!",
                         "Error: 5th scanner orientation is greater or equal than 180°!"}}),
    [](const testing::TestParamInfo<StageCase>& info) { return std::string{info.param.name}; });

// With no entry of the scanner-number list selected there is no scanner, but orientation 1
// must still be a number; its failure is not left without a message.
TEST(DoCalculation, UnreadableFirstOrientationIsReportedWithoutScanners) {
    // Position -1 gives zero scanners. The second orientation is just as unreadable, but as it is
    // not in use it gives neither a message nor a colour.
    FakeCalculatorWindow window;
    window.set_position(CalculatorList::scanner_number, -1);
    window.set_text(CalculatorEdit::first_scanner_orientation, "abc");
    window.set_text(CalculatorEdit::second_scanner_orientation, "abc");
    do_calculation(window);
    EXPECT_EQ(window.status_messages,
              (Lines{start, "", "Error: 1st scanner orientation is not a number!"}));
    EXPECT_EQ(window.indicator, IndicatorColor::red);
    expect_red_edits(window, {CalculatorEdit::first_scanner_orientation});
}

// The default is two scanners, so orientations 3 to 5 are ignored, though their texts would be
// refused if those scanners were in use.
TEST(DoCalculation, OrientationsOfUnusedScannersAreNotChecked) {
    FakeCalculatorWindow window;
    window.set_text(CalculatorEdit::third_scanner_orientation, "abc");
    window.set_text(CalculatorEdit::fourth_scanner_orientation, "0.5");
    window.set_text(CalculatorEdit::fifth_scanner_orientation, "400");
    do_calculation(window);
    EXPECT_EQ(window.status_messages, (Lines{start, "", finished}));
    expect_red_edits(window, {});
}

TEST(DoCalculation, MismatchIsReportedAndTheRunGoesOn) {
    FakeCalculatorWindow window;
    window.set_text(CalculatorEdit::distance, "2");  // "F-Type" class 0 reads 0.4 ... 1.2 m
    const CalculationRecords records = do_calculation(window);
    // Unlike an input error, the mismatch does not end the run: the range message comes first and
    // the general one after it, and the second drawing and all 16 output lines are still made.
    EXPECT_EQ(window.status_messages,
              (Lines{start, "",
                     "Error: Reading distance is not within range 0.4 m and 1.2 m for selected "
                     "scanner type and module width!",
                     mismatch}));
    EXPECT_EQ(window.status_color, MessageColor::red);
    // The distance is judged against the limits for the module width, so both fields turn red.
    expect_red_edits(window, {CalculatorEdit::distance, CalculatorEdit::module});
    EXPECT_EQ(window.drawings.size(), 2u);
    // The clamped half width 0.3 m gives 0.6 m of scan line: 424 mm at 45 degrees.
    ASSERT_EQ(window.output_messages.size(), 16u);
    EXPECT_EQ(window.output_messages[2], "        along transport direction: 424 mm");
    EXPECT_FALSE(all_zero(records.result));
}

// With scanner 1 turned to 0 degrees a note joins the mismatch. The note's fuchsia replaces red as
// the message colour, while the distance field stays red, and the list ends with an empty line
// instead of the success message.
TEST(DoCalculation, NoteTurnsTheMismatchFuchsia) {
    FakeCalculatorWindow window;
    window.set_text(CalculatorEdit::distance, "2");
    window.set_text(CalculatorEdit::first_scanner_orientation, "0");
    do_calculation(window);
    EXPECT_EQ(window.status_messages,
              (Lines{start, "",
                     "Error: Reading distance is not within range 0.4 m and 1.2 m for selected "
                     "scanner type and module width!",
                     mismatch,
                     "Note: Scan beam of scanner 1 does not completely overlap the barcode "
                     "label for all calculated reading angles!",
                     ""}));
    EXPECT_EQ(window.status_color, MessageColor::fuchsia);
    EXPECT_EQ(window.edit_color(CalculatorEdit::first_scanner_orientation), FieldColor::fuchsia);
    EXPECT_EQ(window.edit_color(CalculatorEdit::distance), FieldColor::red);
}

// A note alone does not make a run fail: after an empty line the success message still comes, yet
// the message colour stays fuchsia where a run without notes has window_text.
TEST(DoCalculation, SuccessFollowsTheNotes) {
    FakeCalculatorWindow window;
    window.set_text(CalculatorEdit::first_scanner_orientation, "0");
    do_calculation(window);
    EXPECT_EQ(window.status_messages,
              (Lines{start, "",
                     "Note: Scan beam of scanner 1 does not completely overlap the barcode "
                     "label for all calculated reading angles!",
                     "", finished}));
    EXPECT_EQ(window.status_color, MessageColor::fuchsia);
}

// Print ratio and reliability follow from the list position: 2.0 + 4 x 0.1 = 2.4 and 18 + 2 = 20.
// Mirror speeds depend on the chosen model as well. The fifth scanner's speed is filled in
// although only two scanners are in use; the second one, left at its default position, has speed
// 0.
TEST(DoCalculation, ListPositionsGiveTheInputs) {
    FakeCalculatorWindow window;
    window.model_index = 0;  // "VRX 210": its mirror speeds
    window.set_position(CalculatorList::print_ratio, 4);
    window.set_position(CalculatorList::read_reliability, 18);
    window.set_position(CalculatorList::first_scanner_mirror, 15);
    window.set_position(CalculatorList::fifth_scanner_mirror, 1);
    window.low_bar_height = false;
    const CalculationRecords records = do_calculation(window);
    EXPECT_DOUBLE_EQ(records.inputs.print_ratio, 2.4);
    EXPECT_EQ(records.inputs.read_reliability, 20.0);
    EXPECT_EQ(records.inputs.low_bar_height, 0);
    EXPECT_EQ(records.inputs.scanner_model, 0);
    EXPECT_EQ(records.setup.mirror_speed[0], 203.0);
    EXPECT_EQ(records.setup.mirror_speed[1], 0.0);
    EXPECT_EQ(records.setup.mirror_speed[4], 8.0);
}

TEST(DoCalculation, ListsWithoutSelectionRunSafely) {
    FakeCalculatorWindow window;
    // Position -1, no selection, goes through the same sums as a real one: 2.0 - 0.1 = 1.9, 2 - 1
    // = 1 and zero scanners. The code type is passed on as -1.
    for (const auto list : {CalculatorList::code_type, CalculatorList::print_ratio,
                            CalculatorList::read_reliability, CalculatorList::scanner_type,
                            CalculatorList::scanner_number, CalculatorList::first_scanner_mirror}) {
        window.set_position(list, -1);
    }
    const CalculationRecords records = do_calculation(window);
    EXPECT_EQ(records.setup.count, 0);
    EXPECT_DOUBLE_EQ(records.inputs.print_ratio, 1.9);
    EXPECT_EQ(records.inputs.read_reliability, 1.0);
    EXPECT_EQ(records.inputs.code_type, -1);
    // No type has no limits, so nothing matches; no scanner reads anything.
    EXPECT_EQ(window.status_messages, (Lines{start, "", mismatch}));
    EXPECT_EQ(window.indicator, IndicatorColor::red);
    EXPECT_TRUE(window.output_messages.empty());
    EXPECT_TRUE(all_zero(records.result));
}

TEST(DoCalculation, PositionsOutsideTheListsStayInBounds) {
    FakeCalculatorWindow window;
    // Positions past the ends are brought back into range: ten scanners become five, model 5
    // becomes 2, and mirror position 40 gives speed 0. For scanner type 7 the mismatch comes
    // straight after the start, without a range message before it. Five scanners with eight output
    // lines each give 40.
    window.model_index = 5;
    window.set_position(CalculatorList::scanner_number, 9);
    window.set_position(CalculatorList::scanner_type, 7);
    window.set_position(CalculatorList::second_scanner_mirror, 40);
    const CalculationRecords records = do_calculation(window);
    EXPECT_EQ(records.setup.count, 5);
    EXPECT_EQ(records.inputs.scanner_model, 2);
    EXPECT_EQ(records.setup.mirror_speed[1], 0.0);
    // At least three messages must exist before the third is read.
    ASSERT_GE(window.status_messages.size(), 3u);
    EXPECT_EQ(window.status_messages[2], mismatch);
    EXPECT_EQ(window.output_messages.size(), 40u);
}

}  // namespace
