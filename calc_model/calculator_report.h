#pragma once

#include <array>
#include <string>
#include <vector>

#include "calc/calculation_records.h"
#include "calc/calculator_window.h"

// The final state of the calculator window that the report mode prints.
struct CalculatorReport {
    bool loaded = false;
    std::vector<std::string> status_messages;
    MessageColor status_color = MessageColor::window_text;
    IndicatorColor indicator = IndicatorColor::white;
    std::array<FieldColor, calculator_edit_count> field_colors{};  // by CalculatorEdit
    std::vector<std::string> report;
    // The inputs of the last run.
    std::array<std::string, calculator_edit_count> edit_texts;  // by CalculatorEdit
    std::array<int, calculator_list_count> list_positions{};    // by CalculatorList
    int scanner_line = 0;
    bool low_bar_height = false;
    ReadingFieldResult result;  // of the last run
    ReadingAreas areas{};       // of the last run
};

// The status lines, then the report lines, each ended by a line feed.
std::string report_text(const CalculatorReport& report);

// One JSON object in UTF-8, ended by a line feed.
std::string report_json(const CalculatorReport& report);
