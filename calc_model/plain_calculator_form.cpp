#include "calc_model/plain_calculator_form.h"

#include "calc/scanner_catalogue.h"
#include "calc/scanner_controls.h"

namespace {

// The entries of the window's lists as designed: code types, print ratios 2:1 ... 3.0:1, read
// reliabilities 2 ... 20, scanner numbers 1 ... 5; the scanner types of a VRX 410.
constexpr std::array<int, calculator_list_count> designed_entries = {6,
                                                                     11,
                                                                     19,
                                                                     4,
                                                                     5,
                                                                     mirror_speed_count,
                                                                     mirror_speed_count,
                                                                     mirror_speed_count,
                                                                     mirror_speed_count,
                                                                     mirror_speed_count};

// Adds a line to a text box's lines: a line break in it starts another line, and the first
// line of an empty box replaces the box's one empty line.
void append_line(std::vector<std::string>& lines, std::string_view line) {
    if (lines.size() == 1 && lines.front().empty()) {
        lines.clear();
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == '\n' || line[i] == '\r') {
            lines.emplace_back(line.substr(start, i - start));
            if (i + 1 < line.size() && line[i] == '\r' && line[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
}

// The box's lines as the window reads them: none while the box holds no text.
std::vector<std::string> shown_lines(const std::vector<std::string>& lines) {
    if (lines.size() == 1 && lines.front().empty()) {
        return {};
    }
    return lines;
}

}  // namespace

PlainCalculatorForm::PlainCalculatorForm() : entries_(designed_entries) {}

std::string PlainCalculatorForm::edit_text(CalculatorEdit edit) const {
    return texts_[static_cast<std::size_t>(edit)];
}

int PlainCalculatorForm::list_position(CalculatorList list) const {
    return positions_[static_cast<std::size_t>(list)];
}

void PlainCalculatorForm::append_status_message(std::string_view line) {
    append_line(status_messages_, line);
}

void PlainCalculatorForm::append_output_message(std::string_view line) {
    append_line(output_messages_, line);
}

void PlainCalculatorForm::set_edit_color(CalculatorEdit edit, FieldColor color) {
    field_colors_[static_cast<std::size_t>(edit)] = color;
}

void PlainCalculatorForm::set_edit_text(CalculatorEdit edit, std::string_view text) {
    texts_[static_cast<std::size_t>(edit)] = text;
}

void PlainCalculatorForm::set_list_position(CalculatorList list, int position) {
    const auto i = static_cast<std::size_t>(list);
    positions_[i] = position >= 0 && position < entries_[i] ? position : -1;
}

void PlainCalculatorForm::fill_scanner_types(int line) {
    const auto i = static_cast<std::size_t>(CalculatorList::scanner_type);
    entries_[i] = static_cast<int>(scanner_type_names(line).size());
    positions_[i] = entries_[i] > 0 ? 0 : -1;
}

std::vector<std::string> PlainCalculatorForm::status_messages() const {
    return shown_lines(status_messages_);
}

std::vector<std::string> PlainCalculatorForm::output_messages() const {
    return shown_lines(output_messages_);
}
