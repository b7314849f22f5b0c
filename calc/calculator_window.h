#pragma once

#include <string>
#include <string_view>

#include "calc/calculation_records.h"

// The window operations the calculation driver and the coverage checks use. The calculator
// window implements them; tests use a plain fake.

enum class CalculatorEdit {
    frequency,
    distance,
    speed,
    module,
    barcode_height,
    barcode_length,
    first_scanner_orientation,
    second_scanner_orientation,
    third_scanner_orientation,
    fourth_scanner_orientation,
    fifth_scanner_orientation,
};
constexpr int calculator_edit_count = 11;

enum class CalculatorList {
    code_type,
    print_ratio,
    read_reliability,
    scanner_type,
    scanner_number,
    first_scanner_mirror,
    second_scanner_mirror,
    third_scanner_mirror,
    fourth_scanner_mirror,
    fifth_scanner_mirror,
};
constexpr int calculator_list_count = 10;

enum class MessageColor { window_text, red, fuchsia };  // text colour of the status list
enum class FieldColor { window, red, fuchsia };         // background of an edit
enum class IndicatorColor { white, red, green };        // the 360 degree indicator

class CalculatorWindow {
  public:
    virtual ~CalculatorWindow() = default;

    // Inputs.
    virtual std::string edit_text(CalculatorEdit edit) const = 0;
    virtual int list_position(CalculatorList list) const = 0;  // -1 when nothing is selected
    virtual bool low_bar_height_checked() const = 0;
    virtual int scanner_line() const = 0;  // selected index of the scanner line radio group

    // Status message list: one text colour for all lines.
    virtual void clear_status_messages() = 0;
    virtual void append_status_message(std::string_view line) = 0;
    virtual void set_status_color(MessageColor color) = 0;

    // Output message list: the report.
    virtual void clear_output_messages() = 0;
    virtual void append_output_message(std::string_view line) = 0;

    virtual void set_edit_color(CalculatorEdit edit, FieldColor color) = 0;
    virtual void set_indicator(IndicatorColor color) = 0;
    virtual void show_graph_page() = 0;
    virtual void visualize_calculated_data(const ScannerSetup& setup,
                                           const ReadingFieldResult& result) = 0;
};
