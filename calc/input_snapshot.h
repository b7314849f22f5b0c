#pragma once

#include <array>
#include <string>
#include <vector>

#include "calc/calculator_window.h"

// The inputs of a calculator window, copied so that calculation runs can read them away
// from the window (on another thread, with other scanners) while the window stays as it is.
// What a run writes is dropped except the status messages and the indicator.
class InputSnapshot : public CalculatorWindow {
  public:
    explicit InputSnapshot(const CalculatorWindow& window);

    // Uses the first orientations.size() scanners at these whole-degree orientations.
    void set_scanners(const std::vector<int>& orientations);

    std::string edit_text(CalculatorEdit edit) const override;
    int list_position(CalculatorList list) const override;
    bool low_bar_height_checked() const override { return low_bar_height_; }
    int scanner_line() const override { return scanner_line_; }

    void clear_status_messages() override { status_messages_.clear(); }
    void append_status_message(std::string_view line) override;
    void set_status_color(MessageColor) override {}
    void clear_output_messages() override {}
    void append_output_message(std::string_view) override {}
    void set_edit_color(CalculatorEdit, FieldColor) override {}
    void set_indicator(IndicatorColor color) override { indicator_ = color; }
    void show_graph_page() override {}
    void visualize_calculated_data(const ScannerSetup&, const ReadingFieldResult&) override {}

    const std::vector<std::string>& status_messages() const { return status_messages_; }
    IndicatorColor indicator() const { return indicator_; }

  private:
    static constexpr int list_count = static_cast<int>(CalculatorList::fifth_scanner_mirror) + 1;

    std::array<std::string, calculator_edit_count> texts_;
    std::array<int, list_count> positions_{};
    bool low_bar_height_ = false;
    int scanner_line_ = 0;
    std::vector<std::string> status_messages_;
    IndicatorColor indicator_ = IndicatorColor::white;
};
