#pragma once

#include <array>
#include <string>
#include <vector>

#include "calc_model/calculator_controls.h"

// The calculator window's controls without a window, as the window starts: the headless
// modes run the calculator session on it. It keeps the texts, positions, colours and message
// lines the session sets and shows nothing; its lists keep only their positions and whether
// they are enabled, as a settings file is read only with positions the window's lists hold.
class PlainCalculatorForm : public CalculatorControls {
  public:
    PlainCalculatorForm() { enabled_.fill(true); }

    // CalculatorWindow
    std::string edit_text(CalculatorEdit edit) const override;
    int list_position(CalculatorList list) const override;
    bool low_bar_height_checked() const override { return low_bar_height_; }
    int scanner_line() const override { return scanner_line_; }
    void clear_status_messages() override { status_messages_.clear(); }
    void append_status_message(std::string_view line) override;
    void set_status_color(MessageColor color) override { status_color_ = color; }
    void clear_output_messages() override { output_messages_.clear(); }
    void append_output_message(std::string_view line) override;
    void set_edit_color(CalculatorEdit edit, FieldColor color) override;
    void set_indicator(IndicatorColor color) override { indicator_ = color; }
    void show_graph_page() override {}
    void visualize_calculated_data(const ScannerSetup&, const ReadingFieldResult&) override {}

    // CalculatorControls
    void set_edit_text(CalculatorEdit edit, std::string_view text) override;
    void set_edit_enabled(CalculatorEdit, bool) override {}
    void set_list_position(CalculatorList list, int position) override {
        positions_[static_cast<std::size_t>(list)] = position;
    }
    void set_list_enabled(CalculatorList list, bool enabled) override {
        enabled_[static_cast<std::size_t>(list)] = enabled;
    }
    bool list_enabled(CalculatorList list) const override {
        return enabled_[static_cast<std::size_t>(list)];
    }
    void set_low_bar_height(bool checked) override { low_bar_height_ = checked; }
    void set_scanner_line(int line) override { scanner_line_ = line; }
    void show_scanner_line(int) override {}
    void fill_scanner_types(int) override {}
    void fill_mirror_lists(int) override {}
    std::vector<std::string> status_messages() const override { return status_messages_; }
    std::vector<std::string> output_messages() const override { return output_messages_; }
    MessageColor status_color() const override { return status_color_; }
    IndicatorColor indicator() const override { return indicator_; }
    std::array<FieldColor, calculator_edit_count> field_colors() const override {
        return field_colors_;
    }

  private:
    std::array<std::string, calculator_edit_count> texts_;
    std::array<int, calculator_list_count> positions_{};
    std::array<bool, calculator_list_count> enabled_;
    bool low_bar_height_ = true;
    int scanner_line_ = 1;
    std::vector<std::string> status_messages_;
    std::vector<std::string> output_messages_;
    MessageColor status_color_ = MessageColor::window_text;
    IndicatorColor indicator_ = IndicatorColor::white;
    std::array<FieldColor, calculator_edit_count> field_colors_{};
};
