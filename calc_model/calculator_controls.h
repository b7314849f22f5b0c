#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculator_window.h"

// The calculator window's controls as the calculator session sets and reads them: the real
// window, or a plain form without one for the headless modes. Setting a control runs none of
// the window's handlers; the session runs what a change needs.
class CalculatorControls : public CalculatorWindow {
  public:
    virtual void set_edit_text(CalculatorEdit edit, std::string_view text) = 0;
    virtual void set_edit_enabled(CalculatorEdit edit, bool enabled) = 0;
    // A position the list does not hold selects nothing (position -1).
    virtual void set_list_position(CalculatorList list, int position) = 0;
    virtual void set_list_enabled(CalculatorList list, bool enabled) = 0;
    virtual bool list_enabled(CalculatorList list) const = 0;
    virtual void set_low_bar_height(bool checked) = 0;
    // Selects the scanner line in the radio group.
    virtual void set_scanner_line(int line) = 0;
    // The line's title and picture.
    virtual void show_scanner_line(int line) = 0;
    // The scanner types of the line, the first one selected.
    virtual void fill_scanner_types(int line) = 0;
    // The mirror speeds of the line in every mirror list, each keeping its position.
    virtual void fill_mirror_lists(int line) = 0;

    // What the window shows after a run.
    virtual std::vector<std::string> status_messages() const = 0;
    virtual std::vector<std::string> output_messages() const = 0;
    virtual MessageColor status_color() const = 0;
    virtual IndicatorColor indicator() const = 0;
    virtual std::array<FieldColor, calculator_edit_count> field_colors() const = 0;
};
