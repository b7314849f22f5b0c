/*
 * Lets a test run the calculation without a screen: setters store inputs in arrays indexed by enum
 * value, the const overrides hand them back, and the other overrides keep what is written for the
 * test to inspect. The message lists empty only when their clear call arrives, and drawings pile
 * up over runs, so a test that reuses a window sees the earlier ones too.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/calculator_window.h"

// A calculator window without a screen: it holds the inputs a test sets and records what
// the calculation writes. Starts with the window's default settings on a "VRX 410".
class FakeCalculatorWindow : public CalculatorWindow {
  public:
    FakeCalculatorWindow() {
        set_text(CalculatorEdit::frequency, "1000");
        set_text(CalculatorEdit::distance, "0.45");
        set_text(CalculatorEdit::speed, "1.0");
        set_text(CalculatorEdit::module, "0.5");
        set_text(CalculatorEdit::barcode_height, "20");
        set_text(CalculatorEdit::barcode_length, "100");
        set_text(CalculatorEdit::first_scanner_orientation, "45");
        set_text(CalculatorEdit::second_scanner_orientation, "135");
        set_text(CalculatorEdit::third_scanner_orientation, "90");
        set_text(CalculatorEdit::fourth_scanner_orientation, "90");
        set_text(CalculatorEdit::fifth_scanner_orientation, "90");
        set_position(CalculatorList::code_type, 0);
        set_position(CalculatorList::print_ratio, 0);
        set_position(CalculatorList::read_reliability, 2);
        set_position(CalculatorList::scanner_type, 2);
        set_position(CalculatorList::scanner_number, 1);
        // An edit that is no longer fuchsia after a run was recoloured by it; value initialisation
        // alone would start at the enumerator with value zero.
        edit_colors.fill(FieldColor::fuchsia);
    }

    void set_text(CalculatorEdit edit, std::string text) { texts[index(edit)] = std::move(text); }
    void set_position(CalculatorList list, int position) { positions[index(list)] = position; }
    FieldColor edit_color(CalculatorEdit edit) const { return edit_colors[index(edit)]; }

    std::string edit_text(CalculatorEdit edit) const override { return texts[index(edit)]; }
    int list_position(CalculatorList list) const override { return positions[index(list)]; }
    bool low_bar_height_checked() const override { return low_bar_height; }
    int scanner_line() const override { return model_index; }

    void clear_status_messages() override { status_messages.clear(); }
    void append_status_message(std::string_view line) override {
        // Stores a copy, since the view may not outlive the call.
        status_messages.emplace_back(line);
    }
    void set_status_color(MessageColor color) override { status_color = color; }
    void clear_output_messages() override { output_messages.clear(); }
    void append_output_message(std::string_view line) override {
        output_messages.emplace_back(line);
    }
    void set_edit_color(CalculatorEdit edit, FieldColor color) override {
        edit_colors[index(edit)] = color;
    }
    void set_indicator(IndicatorColor color) override { indicator = color; }
    void show_graph_page() override { graph_page_shown = true; }
    void visualize_calculated_data(const ScannerSetup& setup,
                                   const ReadingFieldResult& result) override {
        // Keeps both by value, in call order, so later changes to the caller's objects do not
        // reach the record.
        drawings.push_back({setup, result});
    }

    struct Drawing {
        ScannerSetup setup;
        ReadingFieldResult result;
    };

    // Inputs.
    bool low_bar_height = true;
    int model_index = 1;

    // What the calculation wrote; the colours start as a previous run may have left them.
    std::vector<std::string> status_messages{"left from before"};
    // A run that appends without clearing first leaves this line in front of its own.
    std::vector<std::string> output_messages{"left from before"};
    MessageColor status_color = MessageColor::fuchsia;
    IndicatorColor indicator = IndicatorColor::green;
    bool graph_page_shown = false;
    std::vector<Drawing> drawings;

  private:
    // The enumerator's value is the array position. Nothing checks it, so it must be below the
    // size of the array it indexes.
    template <typename Enum>
    static std::size_t index(Enum value) {
        return static_cast<std::size_t>(value);
    }

    std::array<std::string, calculator_edit_count> texts;
    // Sized by hand, unlike the edit arrays, so it must grow with CalculatorList. Lists the
    // constructor leaves out, such as the mirrors, start at position 0.
    std::array<int, 10> positions{};
    std::array<FieldColor, calculator_edit_count> edit_colors{};
};
