/*
 * Turns a filled CalculatorReport into one string, either plain text or JSON. The JSON is put
 * together by hand in a fixed order, with the commas and brackets written between the values, so a
 * member moved or added must keep them balanced. Small helpers supply the words for enum values
 * and the quoted strings, and the name tables give the keys for the input fields and lists.
 */
#include "calc_model/calculator_report.h"

#include <cstdio>
#include <string_view>

#include "support/json_text.h"

namespace {

// Entry i names field i of field_colors and edit_texts, so the order must be that of
// CalculatorEdit. A name left out would still compile and leave a null pointer at the end, which
// add_string cannot take.
constexpr std::array<const char*, calculator_edit_count> edit_names = {
    "frequency_edit_",
    "distance_edit_",
    "speed_edit_",
    "module_edit_",
    "barcode_height_edit_",
    "barcode_length_edit_",
    "first_scanner_orientation_edit_",
    "second_scanner_orientation_edit_",
    "third_scanner_orientation_edit_",
    "fourth_scanner_orientation_edit_",
    "fifth_scanner_orientation_edit_",
};

// The same rule holds here for CalculatorList and list_positions.
constexpr std::array<const char*, calculator_list_count> list_names = {
    "code_type_combobox_",
    "print_ratio_combobox_",
    "read_reliability_combobox_",
    "scanner_type_combobox_",
    "scanner_number_combobox_",
    "first_scanner_mirror_combobox_",
    "second_scanner_mirror_combobox_",
    "third_scanner_mirror_combobox_",
    "fourth_scanner_mirror_combobox_",
    "fifth_scanner_mirror_combobox_",
};

// The default colour leaves the switch by break, so a value outside the enumerators also gets a
// name. With no default label, compilers can warn when an enumerator is added but not handled.
std::string_view color_name(MessageColor color) {
    switch (color) {
        case MessageColor::red:
            return "red";
        case MessageColor::fuchsia:
            return "fuchsia";
        case MessageColor::window_text:
            break;
    }
    return "window_text";
}

std::string_view color_name(FieldColor color) {
    switch (color) {
        case FieldColor::red:
            return "red";
        case FieldColor::fuchsia:
            return "fuchsia";
        case FieldColor::window:
            break;
    }
    return "window";
}

std::string_view color_name(IndicatorColor color) {
    switch (color) {
        case IndicatorColor::red:
            return "red";
        case IndicatorColor::green:
            return "green";
        case IndicatorColor::white:
            break;
    }
    return "white";
}

// No caller puts quotes around the text, so they have to come from json_string.
void add_string(std::string& out, std::string_view text) {
    out += json_string(text);
}

void add_lines(std::string& out, const std::vector<std::string>& lines) {
    out += '[';
    // An empty list gives [], and two lines a and b give ["a", "b"].
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            out += ", ";
        }
        add_string(out, lines[i]);
    }
    out += ']';
}

}  // namespace

std::string report_text(const CalculatorReport& report) {
    std::string out;
    for (const std::string& line : report.status_messages) {
        out += line + '\n';
    }
    if (report.loaded) {
        for (const std::string& line : report.report) {
            out += line + '\n';
        }
    }
    return out;
}

std::string report_json(const CalculatorReport& report) {
    std::string out = "{\"loaded\": ";
    out += report.loaded ? "true" : "false";
    out += ",\n \"status_messages\": ";
    add_lines(out, report.status_messages);
    out += ",\n \"status_color\": ";
    add_string(out, color_name(report.status_color));
    // Only the outer brace is still open here, so closing it gives a complete object.
    if (!report.loaded) {
        return out + "}\n";
    }
    out += ",\n \"indicator\": ";
    add_string(out, color_name(report.indicator));
    out += ",\n \"field_colors\": {";
    for (int i = 0; i < calculator_edit_count; ++i) {
        if (i > 0) {
            out += ", ";
        }
        add_string(out, edit_names[i]);
        out += ": ";
        add_string(out, color_name(report.field_colors[i]));
    }
    // The first member of inputs has no comma before it, so each later one can begin with a comma
    // without a test.
    out += "},\n \"inputs\": {\"scanner_radiogroup_\": " + std::to_string(report.scanner_line);
    for (int i = 0; i < calculator_edit_count; ++i) {
        out += ", ";
        add_string(out, edit_names[i]);
        out += ": ";
        add_string(out, report.edit_texts[i]);
    }
    for (int i = 0; i < calculator_list_count; ++i) {
        out += ", ";
        add_string(out, list_names[i]);
        out += ": " + std::to_string(report.list_positions[i]);
    }
    out += ", \"low_bar_height_checkbox_\": ";
    out += report.low_bar_height ? "true" : "false";
    out += "},\n \"report\": ";
    add_lines(out, report.report);
    out += ",\n \"read_flags\": [";
    // All max_scanners rows are written, whatever the number of scanners in use, so row k is
    // always that of slot k.
    for (int k = 0; k < max_scanners; ++k) {
        out += k > 0 ? ",\n  [" : "\n  [";
        for (int j = 0; j < label_angles; ++j) {
            if (j > 0) {
                out += ',';
            }
            // Only zero or not zero counts: flags 0.0, 1.0, 0.0 become 0,1,0.
            out += report.result.read_flags[k][j] != 0.0 ? '1' : '0';
        }
        out += ']';
    }
    out += "],\n \"reading_areas\": [";
    for (int k = 0; k < max_scanners; ++k) {
        const ReadingArea& area = report.areas[k];
        if (k > 0) {
            out += ", ";
        }
        out += '[' + std::to_string(area.first_from) + ", " + std::to_string(area.first_to) + ", " +
               std::to_string(area.second_from) + ", " + std::to_string(area.second_to) + ']';
    }
    out += "]}\n";
    return out;
}
