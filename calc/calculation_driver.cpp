/*
 * Runs one calculation as a straight sequence: reset the window, read the inputs, check them,
 * match distance with module width, compute the field, draw it and run the coverage checks. One
 * CalculationRecords object carries the data through these steps and is returned at the end or at
 * the early exit after an input error. Inputs are judged in two passes, first for being numbers
 * and then for their range, and a failure in either stops the run before any computation. A
 * mismatch of distance and module width is reported but does not stop it.
 */
#include "calc/calculation_driver.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "calc/coverage_checks.h"
#include "calc/distance_module_matching.h"
#include "calc/number_readers.h"
#include "calc/reading_field_calc.h"
#include "calc/scanner_catalogue.h"
#include "calc/scanner_controls.h"

namespace {

// Length of the parallel tables below. One index stands for the same edit in physical_edits, both
// message tables, EditValues and Failures, so a new or moved entry must change in all of them, and
// in the assignments from edits.physical in do_calculation.
constexpr int physical_count = 6;

// The physical edits in the order their messages appear.
constexpr std::array<CalculatorEdit, physical_count> physical_edits{
    CalculatorEdit::frequency, CalculatorEdit::distance,       CalculatorEdit::speed,
    CalculatorEdit::module,    CalculatorEdit::barcode_height, CalculatorEdit::barcode_length,
};

constexpr std::array<std::string_view, physical_count> not_a_number_messages{
    "Error: Scan frequency is not a real number!",  "Error: Reading distance is not a real number!",
    "Error: Transport speed is not a real number!", "Error: Module width is not a real number!",
    "Error: Barcode height is not a real number!",  "Error: Barcode length is not a real number!",
};

constexpr std::array<std::string_view, physical_count> not_positive_messages{
    "Error: Scan frequency is lower or equal than/to 0!",
    "Error: Distance is lower or equal than/to 0!",
    "Error: Transport speed is lower or equal than/to 0!",
    "Error: Module width is lower or equal than/to 0!",
    "Error: Barcode height is lower or equal than/to 0!",
    "Error: Barcode length is lower or equal than/to 0!",
};

constexpr std::array<std::string_view, max_scanners> orientation_not_a_number_messages{
    "Error: 1st scanner orientation is not a number!",
    "Error: 2nd scanner orientation is not a number!",
    "Error: 3rd scanner orientation is not a number!",
    "Error: 4th scanner orientation is not a number!",
    "Error: 5th scanner orientation is not a number!",
};

// Indexed by scanner, like the table above. A negative orientation gets this message too, because
// the range check accepts 0 up to but not including 180.
constexpr std::array<std::string_view, max_scanners> orientation_out_of_range_messages{
    "Error: 1st scanner orientation is greater or equal than 180°!",
    "Error: 2nd scanner orientation is greater or equal than 180°!",
    "Error: 3rd scanner orientation is greater or equal than 180°!",
    "Error: 4th scanner orientation is greater or equal than 180°!",
    "Error: 5th scanner orientation is greater or equal than 180°!",
};

// What the readers of the edits returned: the six physical values in message order and
// whether each edit and each orientation edit held a number.
struct EditValues {
    std::array<double, physical_count> physical{};
    // Only the value 1 counts as a number read; the checks treat anything else as a failure.
    std::array<int, physical_count> physical_ok{};
    std::array<int, max_scanners> orientation_ok{};
};

// The inputs that failed one check.
struct Failures {
    std::array<bool, physical_count> physical{};
    std::array<bool, max_scanners> orientation{};
};

// Zeroes the flags and areas but carries over the scanner count, so setup.count must be set before
// the call.
void clear_results(CalculationRecords& records) {
    records.result = {};
    records.result.count = records.setup.count;
    records.areas = {};
}

// Appends the message of every failed input in message order, marks its edit and turns the
// indicator red. Returns whether anything failed.
bool report_input_errors(CalculatorWindow& window, const Failures& failures,
                         const std::array<std::string_view, physical_count>& physical_messages,
                         const std::array<std::string_view, max_scanners>& orientation_messages) {
    bool failed = false;
    // The status list has one colour for all its lines, so red is set once, at the first failure,
    // and also recolours the lines already there.
    const auto fail = [&](std::string_view message, CalculatorEdit edit) {
        if (!failed) {
            window.set_status_color(MessageColor::red);
            failed = true;
        }
        window.append_status_message(message);
        window.set_edit_color(edit, FieldColor::red);
    };
    for (std::size_t i = 0; i < physical_count; ++i) {
        if (failures.physical[i]) {
            fail(physical_messages[i], physical_edits[i]);
        }
    }
    for (int k = 0; k < max_scanners; ++k) {
        if (failures.orientation[static_cast<std::size_t>(k)]) {
            fail(orientation_messages[static_cast<std::size_t>(k)], orientation_edit(k));
        }
    }
    if (failed) {
        window.set_indicator(IndicatorColor::red);
    }
    return failed;
}

}  // namespace

CalculationRecords do_calculation(CalculatorWindow& window) {
    window.show_graph_page();
    // The cast relies on the CalculatorEdit values running from 0 without gaps up to
    // calculator_edit_count - 1.
    for (int e = 0; e < calculator_edit_count; ++e) {
        window.set_edit_color(static_cast<CalculatorEdit>(e), FieldColor::window);
    }
    window.set_indicator(IndicatorColor::white);
    window.clear_status_messages();
    window.clear_output_messages();
    window.set_status_color(MessageColor::window_text);
    window.append_status_message("Start calculation!");
    window.append_status_message("");

    // Read every input.
    CalculationRecords records;
    // Both names refer into records, so a return after an input error still hands the caller
    // everything that was read.
    CalculationInputs& in = records.inputs;
    ScannerSetup& setup = records.setup;
    EditValues edits;
    for (std::size_t i = 0; i < physical_count; ++i) {
        get_physical_edit_content(window.edit_text(physical_edits[i]), edits.physical[i],
                                  edits.physical_ok[i]);
    }
    const int model_index = window.scanner_line();
    in.scan_frequency = edits.physical[0];
    in.reading_distance = edits.physical[1];
    in.transport_speed = edits.physical[2];
    in.module_width = edits.physical[3];
    in.barcode_height = edits.physical[4];
    in.barcode_length = edits.physical[5];
    in.code_type = window.list_position(CalculatorList::code_type);
    // The list positions stand for steps of 0.1 from 2.0: position 5 gives 2.0 + 0.5 = 2.5.
    in.print_ratio = 2.0 + 0.1 * window.list_position(CalculatorList::print_ratio);
    // The first position, 0, means 2 reads.
    in.read_reliability = window.list_position(CalculatorList::read_reliability) + 2;
    in.low_bar_height = window.low_bar_height_checked() ? 1 : 0;
    in.scanner_model = scanner_model_code(model_index);
    in.scanner_type = window.list_position(CalculatorList::scanner_type);
    // No selection gives no scanner; the records hold five at most.
    setup.count =
        std::clamp(window.list_position(CalculatorList::scanner_number) + 1, 0, max_scanners);
    // All five scanners are read whatever the count is, since the chart also takes the entries of
    // those not in use.
    for (int k = 0; k < max_scanners; ++k) {
        const auto index = static_cast<std::size_t>(k);
        get_angle_edit_content(window.edit_text(orientation_edit(k)), setup.orientation[index],
                               edits.orientation_ok[index]);
        setup.mirror_speed[index] =
            get_oscillating_mirror_speed_content(model_index, window.list_position(mirror_list(k)));
    }

    clear_results(records);
    // Draws the field with all flags at zero, so an early return does not leave the previous run's
    // curves on the chart.
    window.visualize_calculated_data(setup, records.result);

    // Orientation 1 must always be a number; the others only for scanners in use.
    Failures not_numbers;
    Failures out_of_range;
    for (std::size_t i = 0; i < physical_count; ++i) {
        not_numbers.physical[i] = edits.physical_ok[i] != 1;
        // Written as a negation so that NaN, for which every comparison is false, fails as well as
        // zero and negative values.
        out_of_range.physical[i] = !(edits.physical[i] > 0);
    }
    for (int k = 0; k < max_scanners; ++k) {
        const auto index = static_cast<std::size_t>(k);
        const bool in_use = k < setup.count;
        const double o = setup.orientation[index];
        not_numbers.orientation[index] = (in_use || k == 0) && edits.orientation_ok[index] != 1;
        // The negated form also rejects NaN. With two scanners in use, 179.5 passes and 180 fails
        // for the second, while the third is not looked at.
        out_of_range.orientation[index] = in_use && !(o >= 0 && o < 180);
    }
    // The second report runs only if the first found nothing, so an edit without a number does not
    // get a range message on top.
    if (report_input_errors(window, not_numbers, not_a_number_messages,
                            orientation_not_a_number_messages) ||
        report_input_errors(window, out_of_range, not_positive_messages,
                            orientation_out_of_range_messages)) {
        return records;
    }

    double& beam_length = records.beam_length;
    double& half_width = records.half_width;
    int matched = 0;
    // Must come before the computation, which needs beam_length. Beam length and half width are
    // references into records, so the results reach the caller as well.
    check_matching_distance_module(window, model_index, in.scanner_type, beam_length, matched,
                                   half_width, in.module_width, in.reading_distance);
    if (matched == 1) {
        window.set_status_color(MessageColor::window_text);
    } else {
        // The run goes on from here with the values the matching delivered, so the field is still
        // computed and drawn.
        window.set_status_color(MessageColor::red);
        window.append_status_message(
            "Error: Reading distance and module width do not match for selected scanner type!");
        window.set_edit_color(CalculatorEdit::distance, FieldColor::red);
        window.set_edit_color(CalculatorEdit::module, FieldColor::red);
    }

    clear_results(records);
    CReadingFieldCalc calculation(in.scan_frequency, in.reading_distance, beam_length,
                                  in.transport_speed, in.module_width, in.barcode_height,
                                  in.print_ratio, in.read_reliability, in.code_type,
                                  in.low_bar_height, in.scanner_model);
    calculation.calculate_reading_field(setup, records.result);
    // Set only on this path: false in the returned records means that an input check ended the
    // run.
    records.calculated = true;
    records.matched = matched == 1;

    window.visualize_calculated_data(setup, records.result);
    // These checks run after a mismatch too, so their messages can follow the error above.
    check_full_circle_reading(window, setup, records.result, records.areas);
    check_matching_label_length_scan_beam(window, setup, records.result, records.areas, half_width,
                                          in.reading_distance, in.barcode_length,
                                          in.barcode_height);

    // After a mismatch this line is left out, and the caller sees calculated true with matched
    // false.
    if (matched == 1) {
        window.append_status_message("Calculation successfully finished!");
    }
    return records;
}
