/*
 * Stores and returns the form's texts, positions, colours and messages, using each control's enum
 * value as its array index.
 */
#include "calc_model/plain_calculator_form.h"

std::string PlainCalculatorForm::edit_text(CalculatorEdit edit) const {
    // The index is not checked, so the enum values have to run from 0 below calculator_edit_count.
    return texts_[static_cast<std::size_t>(edit)];
}

int PlainCalculatorForm::list_position(CalculatorList list) const {
    return positions_[static_cast<std::size_t>(list)];
}

void PlainCalculatorForm::append_status_message(std::string_view line) {
    status_messages_.emplace_back(line);
}

void PlainCalculatorForm::append_output_message(std::string_view line) {
    output_messages_.emplace_back(line);
}

void PlainCalculatorForm::set_edit_color(CalculatorEdit edit, FieldColor color) {
    field_colors_[static_cast<std::size_t>(edit)] = color;
}

void PlainCalculatorForm::set_edit_text(CalculatorEdit edit, std::string_view text) {
    texts_[static_cast<std::size_t>(edit)] = text;
}
