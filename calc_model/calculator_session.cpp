/*
 * Keeps the calculator's form consistent as its inputs change, and recalculates after a change.
 * Setting a control runs no handler, so the methods set the fields, update what depends on them,
 * then call do_calculation, whose records last_run_ keeps for the report. Some steps recalculate
 * on their own, so one action can run more than once; the last run is the one that counts.
 * previous_scanner_line tells a line switch which type list the old position refers to.
 * settings_path_ and filed_settings_ tie the form to a file until the defaults are set again.
 */
#include "calc_model/calculator_session.h"

#include <algorithm>
#include <array>

#include "calc/number_text.h"
#include "calc/scanner_controls.h"

void CalculatorSession::start() {
    form_.show_scanner_line(form_.scanner_line());
    previous_scanner_line = form_.scanner_line();
    form_.fill_scanner_types(previous_scanner_line);
    form_.set_indicator(IndicatorColor::white);
    form_.clear_status_messages();
    form_.clear_output_messages();
    setting_of_default_settings();
}

void CalculatorSession::do_calculation() {
    // The leading :: picks the free function; without it the name would mean this method. Clearing
    // the flag along with storing the records keeps recalculate_if_edited from repeating a run
    // that is already up to date.
    last_run_ = ::do_calculation(form_);
    edited_since_calculation_ = false;
}

void CalculatorSession::recalculate_if_edited() {
    if (edited_since_calculation_) {
        do_calculation();
    }
}

void CalculatorSession::setting_of_default_settings() {
    settings_path_.clear();  // the inputs no longer come from a file
    const bool vrx_520 = form_.scanner_line() == 2;
    form_.set_list_position(CalculatorList::scanner_type, vrx_520 ? 1 : 2);
    form_.set_edit_text(CalculatorEdit::frequency, vrx_520 ? "800" : "1000");
    form_.set_edit_text(CalculatorEdit::distance, "0.45");
    form_.set_edit_text(CalculatorEdit::speed, "1.0");
    form_.set_list_position(CalculatorList::code_type, 0);
    form_.set_edit_text(CalculatorEdit::module, "0.5");
    form_.set_edit_text(CalculatorEdit::barcode_height, "20");
    form_.set_edit_text(CalculatorEdit::barcode_length, "100");
    form_.set_list_position(CalculatorList::print_ratio, 0);
    form_.set_list_position(CalculatorList::read_reliability, 2);
    // If the box was unchecked, this runs a calculation with the scanner number and orientations
    // not yet set; the run at the end replaces its records.
    select_low_bar_height(true);
    form_.set_list_position(CalculatorList::scanner_number, 1);
    const std::array<const char*, max_scanners> orientations = {"45", "135", "90", "90", "90"};
    for (int k = 0; k < max_scanners; ++k) {
        form_.set_edit_text(orientation_edit(k), orientations[k]);
        form_.set_list_position(mirror_list(k), 0);
    }
    print_ratio_type_combobox_Condition_Enabled();
    overall_scanner_Condition_Enabled();
    do_calculation();
}

// Reads the code type shown, so it must be called after that list is set: positions below 3 switch
// the print ratio off, 3 and up switch it on.
void CalculatorSession::print_ratio_type_combobox_Condition_Enabled() {
    form_.set_list_enabled(CalculatorList::print_ratio,
                           form_.list_position(CalculatorList::code_type) >= 3);
}

void CalculatorSession::overall_scanner_Condition_Enabled() {
    const int position = form_.list_position(CalculatorList::scanner_number);
    // The first scanner is always in use, so the loop starts at 1. Position 1, two scanners,
    // enables slot 1 and disables 2 and up; with nothing selected, position -1, all of these are
    // disabled.
    for (int k = 1; k < max_scanners; ++k) {
        const bool in_use = position >= k;
        form_.set_edit_enabled(orientation_edit(k), in_use);
        form_.set_list_enabled(mirror_list(k), in_use);
    }
}

void CalculatorSession::set_scanner_mirror_speed_item_field_vrx210() {
    form_.fill_mirror_lists(0);
}

void CalculatorSession::set_scanner_mirror_speed_item_field_vrx410_520() {
    form_.fill_mirror_lists(1);
}

void CalculatorSession::scanner_line_changed() {
    const int new_line = form_.scanner_line();
    const int old_line = previous_scanner_line;
    // Read before fill_scanner_types, which selects the first type and so would lose the position.
    int type = form_.list_position(CalculatorList::scanner_type);
    form_.show_scanner_line(new_line);
    form_.fill_scanner_types(new_line);
    // The VRX 520 lists M-Type and F-Type only: a type keeps its name where the new line has it.
    if (new_line < 2) {
        if (old_line == 2) {
            if (type == 1) {
                form_.set_edit_text(CalculatorEdit::frequency, "1000");
            }
            type = type + 1;
        }
    } else {
        if (old_line < 2) {
            type = type - 1;
        }
        type = std::clamp(type, 0, 1);
        if (type == 1) {
            form_.set_edit_text(CalculatorEdit::frequency, "800");
        }
    }
    form_.set_list_position(CalculatorList::scanner_type, type);
    if (new_line == 0) {
        set_scanner_mirror_speed_item_field_vrx210();
    } else {
        set_scanner_mirror_speed_item_field_vrx410_520();
    }
    previous_scanner_line = new_line;
    do_calculation();
}

void CalculatorSession::scanner_type_changed() {
    if (form_.scanner_line() == 2) {
        const bool m_type = form_.list_position(CalculatorList::scanner_type) == 0;
        form_.set_edit_text(CalculatorEdit::frequency, m_type ? "1000" : "800");
    }
    do_calculation();
}

void CalculatorSession::code_type_changed() {
    print_ratio_type_combobox_Condition_Enabled();
    do_calculation();
}

void CalculatorSession::scanner_number_changed() {
    overall_scanner_Condition_Enabled();
    do_calculation();
}

// Selecting another line from code runs the model switch, as a click does.
void CalculatorSession::select_scanner_line(int line) {
    if (form_.scanner_line() != line) {
        form_.set_scanner_line(line);
        scanner_line_changed();
    }
}

// Changing the check box from code recalculates, as a click does.
void CalculatorSession::select_low_bar_height(bool checked) {
    if (form_.low_bar_height_checked() != checked) {
        form_.set_low_bar_height(checked);
        do_calculation();
    }
}

// ---- Settings file

SettingsReading CalculatorSession::load_settings_file(const std::string& path) {
    const SettingsReading reading = read_settings_file(path);
    // A refused file leaves the inputs, the remembered file and the last run's records as they
    // were; only the status lines and their colour change.
    if (!reading.valid) {
        form_.clear_status_messages();
        form_.set_status_color(MessageColor::red);
        form_.append_status_message(settings_refusal_message(reading));
        form_.append_status_message(reading.detail);
        form_.append_status_message("");
        return reading;
    }
    restore(reading.settings);
    // Comes after restore, as it records what the form now shows rather than the file's own text;
    // a number the file writes differently then does not count as a change.
    remember_settings_file(path);
    return reading;
}

void CalculatorSession::restore(const LoadedSettings& s) {
    // A field saved holding no number gets that text back.
    const auto restore_field = [this](CalculatorEdit edit, const FieldValue<double>& value) {
        form_.set_edit_text(edit,
                            value.is_number() ? general_number_text(value.number()) : value.text());
    };
    form_.fill_scanner_types(s.scanner_line);
    form_.set_list_position(CalculatorList::scanner_type, s.scanner_type);
    restore_field(CalculatorEdit::distance, s.distance);
    restore_field(CalculatorEdit::speed, s.speed);
    form_.set_list_position(CalculatorList::code_type, s.code_type);
    restore_field(CalculatorEdit::module, s.module_width);
    restore_field(CalculatorEdit::barcode_height, s.barcode_height);
    restore_field(CalculatorEdit::barcode_length, s.barcode_length);
    form_.set_list_position(CalculatorList::print_ratio, s.print_ratio);
    print_ratio_type_combobox_Condition_Enabled();
    // The loaded reliability is 2 above the list position, so 4 selects position 2; the scanner
    // count below is 1 above its position.
    form_.set_list_position(CalculatorList::read_reliability, s.read_reliability - 2);
    select_low_bar_height(s.low_bar_height);
    form_.set_list_position(CalculatorList::scanner_number, s.scanner_count - 1);
    for (int k = 0; k < max_scanners; ++k) {
        const FieldValue<int>& orientation = s.orientations[k];
        form_.set_edit_text(orientation_edit(k), orientation.is_number()
                                                     ? std::to_string(orientation.number())
                                                     : orientation.text());
        form_.set_list_position(mirror_list(k), s.mirror_positions[k]);
    }
    previous_scanner_line = s.scanner_line;
    select_scanner_line(s.scanner_line);
    // After the line switch, whose VRX 520 F-Type preset would replace the file's frequency.
    restore_field(CalculatorEdit::frequency, s.frequency);
    overall_scanner_Condition_Enabled();
    // Runs started by the check box or the line switch saw inputs only partly restored; this one
    // has them all.
    do_calculation();
}

SettingsToSave CalculatorSession::shown_settings() const {
    const auto position = [this](CalculatorList list) { return form_.list_position(list); };
    const auto text = [this](CalculatorEdit edit) { return form_.edit_text(edit); };
    SettingsToSave s;
    s.scanner_type = position(CalculatorList::scanner_type);
    s.frequency = text(CalculatorEdit::frequency);
    s.distance = text(CalculatorEdit::distance);
    s.speed = text(CalculatorEdit::speed);
    s.code_type = position(CalculatorList::code_type);
    s.module_width = text(CalculatorEdit::module);
    s.print_ratio = position(CalculatorList::print_ratio);
    s.barcode_height = text(CalculatorEdit::barcode_height);
    s.barcode_length = text(CalculatorEdit::barcode_length);
    s.read_reliability = position(CalculatorList::read_reliability);
    s.scanner_number = position(CalculatorList::scanner_number);
    for (int k = 0; k < max_scanners; ++k) {
        s.orientations[k] = text(orientation_edit(k));
        s.mirror_positions[k] = position(mirror_list(k));
    }
    s.low_bar_height = form_.low_bar_height_checked();
    s.scanner_line = form_.scanner_line();
    return s;
}

bool CalculatorSession::save_settings_file(const std::string& path, std::error_code& error) {
    // A file that cannot be written is left as it was.
    if (!::save_settings_file(path, shown_settings(), error)) {
        // The earlier file stays the remembered one, so settings_changed goes on comparing with
        // it.
        return false;
    }
    remember_settings_file(path);
    return true;
}

bool CalculatorSession::settings_changed() const {
    // Without a file the answer is false whatever the form holds. Otherwise both sides are texts
    // made by settings_file_text, so setting an input back to its old value makes them equal
    // again.
    return !settings_path_.empty() && settings_file_text(shown_settings()) != filed_settings_;
}

void CalculatorSession::remember_settings_file(const std::string& path) {
    settings_path_ = path;
    filed_settings_ = settings_file_text(shown_settings());
}

// ---- Proposal and report

void CalculatorSession::apply_orientation_proposal(const OrientationProposal& proposal) {
    if (proposal.outcome != OrientationProposal::Outcome::green) {
        return;
    }
    // Slots beyond the proposal's list keep their text, and no mirror position changes.
    for (std::size_t k = 0; k < proposal.orientations.size(); ++k) {
        form_.set_edit_text(orientation_edit(static_cast<int>(k)),
                            std::to_string(proposal.orientations[k]));
    }
    // One recalculation below, with the new orientations in place.
    form_.set_list_position(CalculatorList::scanner_number, proposal.scanners - 1);
    overall_scanner_Condition_Enabled();
    do_calculation();
}

// Inputs come from the form as it is now, result and areas from the last run. After an edit not
// yet calculated the two can differ, so recalculate_if_edited has to come first.
CalculatorReport CalculatorSession::report(bool loaded) const {
    CalculatorReport r;
    r.loaded = loaded;
    r.status_messages = form_.status_messages();
    r.status_color = form_.status_color();
    r.indicator = form_.indicator();
    r.field_colors = form_.field_colors();
    r.report = form_.output_messages();
    for (int i = 0; i < calculator_edit_count; ++i) {
        r.edit_texts[i] = form_.edit_text(static_cast<CalculatorEdit>(i));
    }
    for (int i = 0; i < calculator_list_count; ++i) {
        r.list_positions[i] = form_.list_position(static_cast<CalculatorList>(i));
    }
    r.scanner_line = form_.scanner_line();
    r.low_bar_height = form_.low_bar_height_checked();
    r.result = last_run_.result;
    r.areas = last_run_.areas;
    // A run that did not calculate counts as no mismatch, whatever matched holds.
    r.distance_module_mismatch = last_run_.calculated && !last_run_.matched;
    return r;
}
