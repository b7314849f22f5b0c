#pragma once

#include <string>

#include "calc/calculation_driver.h"
#include "calc/orientation_optimiser.h"
#include "calc_model/calculator_controls.h"
#include "calc_model/calculator_report.h"
#include "calc_model/settings_file.h"

// What the calculator does with its inputs, on the window or on a plain form: the defaults,
// the dependent lists, the switch of scanner line, the settings file binding, the proposal
// of orientations and the records of the last calculation run.
class CalculatorSession {
  public:
    explicit CalculatorSession(CalculatorControls& form) : form_(form) {}

    // The form's creation steps beyond its design, then the defaults and a first run.
    void start();

    // Runs one calculation and keeps its records for the report.
    void do_calculation();
    // Recalculates when an edit field was changed after the last run.
    void recalculate_if_edited();
    void mark_edited() { edited_since_calculation_ = true; }

    void setting_of_default_settings();
    void print_ratio_type_combobox_Condition_Enabled();
    void overall_scanner_Condition_Enabled();
    void set_scanner_mirror_speed_item_field_vrx210();
    void set_scanner_mirror_speed_item_field_vrx410_520();

    // The changes a user makes: each adjusts what depends on it, then recalculates.
    void scanner_line_changed();
    void scanner_type_changed();
    void code_type_changed();
    void scanner_number_changed();

    // Loading a settings file as Load Settings does after its dialog; returns what the
    // reading found (valid when the form was restored, and why a file could not be read).
    SettingsReading load_settings_file(const std::string& path);
    // The inputs as Save Settings writes them.
    SettingsToSave shown_settings() const;
    // Saves the inputs; false when the file cannot be written, with the reason in `error`.
    bool save_settings_file(const std::string& path, std::error_code& error);
    // The settings file loaded or saved last; empty after the defaults.
    const std::string& settings_path() const { return settings_path_; }
    // The inputs differ from what that file holds.
    bool settings_changed() const;

    // Sets the number of scanners and their orientations from a green proposal, then
    // recalculates; other proposals change nothing.
    void apply_orientation_proposal(const OrientationProposal& proposal);

    // The form's final state for the report mode and the installation report.
    CalculatorReport report(bool loaded) const;

    CalculatorControls& form() const { return form_; }

  private:
    void restore(const LoadedSettings& settings);
    void select_scanner_line(int line);
    void select_low_bar_height(bool checked);
    void remember_settings_file(const std::string& path);

    CalculatorControls& form_;
    // The scanner line shown since the last model switch; the next switch comes from it.
    int previous_scanner_line = 1;
    CalculationRecords last_run_;
    std::string settings_path_;   // the settings file loaded or saved last
    std::string filed_settings_;  // the inputs then, as the file's text
    bool edited_since_calculation_ = false;
};
