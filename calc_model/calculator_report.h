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
    // The last run computed the field with the nearest valid half width, as distance and
    // module width do not match the scanner type.
    bool distance_module_mismatch = false;
};

// The status lines, then the report lines, each ended by a line feed. A settings file that was
// not loaded gives its status lines only: the rest is of other inputs.
std::string report_text(const CalculatorReport& report);

// One JSON object in UTF-8, ended by a line feed; for a settings file that was not loaded,
// only "loaded", "status_messages" and "status_color".
std::string report_json(const CalculatorReport& report);
