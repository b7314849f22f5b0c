#pragma once

#include <QWidget>

#include <array>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "calc/calculation_driver.h"
#include "calc/calculator_window.h"
#include "calc/orientation_optimiser.h"
#include "calc_model/calculator_report.h"
#include "calc_model/report_document.h"
#include "calc_model/settings_file.h"

class CalculatorDialogs;
class EntryEdit;
class QComboBox;
class QKeyEvent;
class QLabel;
class QPrinter;
class ReadingFieldChart;
namespace platform {
class Shell;
}

namespace Ui {
class TForm1;
}

// The reading-field calculator's window. It holds every input of the calculation as the
// contents of its controls, starts a calculation run on each change of a list, the check
// box or the scanner line, on Enter in an edit and on the Calculation button, and shows the
// run's messages, report, chart and 360 degree indicator.
class TForm1 : public QWidget, public CalculatorWindow {
    Q_OBJECT

  public:
    TForm1(CalculatorDialogs& dialogs, platform::Shell& links, QWidget* parent = nullptr);
    ~TForm1() override;

    // CalculatorWindow
    std::string edit_text(CalculatorEdit edit) const override;
    int list_position(CalculatorList list) const override;
    bool low_bar_height_checked() const override;
    int scanner_line() const override;
    void clear_status_messages() override;
    void append_status_message(std::string_view line) override;
    void set_status_color(MessageColor color) override;
    void clear_output_messages() override;
    void append_output_message(std::string_view line) override;
    void set_edit_color(CalculatorEdit edit, FieldColor color) override;
    void set_indicator(IndicatorColor color) override;
    void show_graph_page() override;
    void visualize_calculated_data(const ScannerSetup& setup,
                                   const ReadingFieldResult& result) override;

    // Runs one calculation and keeps its records for the report.
    void do_calculation();
    void setting_of_default_settings();
    void print_ratio_type_combobox_Condition_Enabled();
    void overall_scanner_Condition_Enabled();
    void set_scanner_mirror_speed_item_field_vrx210();
    void set_scanner_mirror_speed_item_field_vrx410_520();
    void read_in_physical_edit_content(EntryEdit* edit, double value);

    // Loading a settings file as Load Settings does after its dialog; returns what the reading
    // found (valid when the window was restored, and why a file could not be read).
    SettingsReading load_settings_file(const std::string& path);
    // The inputs as Save Settings writes them.
    SettingsToSave shown_settings() const;
    // Writes the chart as drawn, at its on-screen size, in the format ("BMP", "PNG"). A
    // failed write leaves an older file whole; `error` then holds the reason.
    bool save_chart_image(const std::string& path, const char* format, std::error_code& error);
    // The same as an SVG drawing.
    bool save_chart_svg(const std::string& path, std::error_code& error);

    // The installation report of what the window shows. When an edit field was changed
    // after the last calculation, the window recalculates first, so that chart, verdict and
    // report belong to the inputs the document lists.
    ReportDocument report_document();
    bool save_report_pdf(const std::string& path, std::error_code& error);
    bool print_report(QPrinter& printer);

    // The window's final state for the report mode.
    CalculatorReport report(bool loaded) const;

    ReadingFieldChart& chart() const { return *chart_; }

    // Handlers.
    void calculation_button_Click();
    void default_settings_button_Click();
    void close_button_Click();
    void save_button_Click();
    void load_button_Click();
    void save_graph_button_Click();
    void copyright_label_Click();
    void vandor_image_Click();
    // The chart's context menu; Ctrl+P prints, Ctrl+Shift+O proposes orientations.
    void export_report_action_Click();
    void print_report_action_Click();
    void save_chart_svg_action_Click();
    void copy_chart_action_Click();
    void propose_orientations_action_Click();
    // Sets the number of scanners and their orientations from a green proposal, then
    // recalculates.
    void apply_orientation_proposal(const OrientationProposal& proposal);
    void FormResize();
    void scanner_radiogroup_Click();
    void scanner_type_combobox_Change();
    void code_type_combobox_Change();
    void scanner_number_combobox_Change();
    void print_ratio_combobox_Change();
    void read_reliability_combobox_Change();
    void first_scanner_mirror_combobox_Change();
    void second_scanner_mirror_combobox_Change();
    void third_scanner_mirror_combobox_Change();
    void fourth_scanner_mirror_combobox_Change();
    void fifth_scanner_mirror_combobox_Change();
    void low_bar_height_checkbox_Click();
    void frequency_edit_KeyPress(QChar& key);
    void distance_edit_KeyPress(QChar& key);
    void speed_edit_KeyPress(QChar& key);
    void module_edit_KeyPress(QChar& key);
    void barcode_height_edit_KeyPress(QChar& key);
    void barcode_length_edit_KeyPress(QChar& key);
    void first_scanner_orientation_edit_KeyPress(QChar& key);
    void second_scanner_orientation_edit_KeyPress(QChar& key);
    void third_scanner_orientation_edit_KeyPress(QChar& key);
    void fourth_scanner_orientation_edit_KeyPress(QChar& key);
    void fifth_scanner_orientation_edit_KeyPress(QChar& key);

    // The key filters: each sets the key to a null character to discard it.
    void local_physical_edit_KeyPress(EntryEdit* edit, QChar& key);
    void local_angle_edit_KeyPress(QChar& key);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    using KeyHandler = void (TForm1::*)(QChar&);

    void set_design_fonts();
    void connect_handlers();
    void show_title(int line);
    void fill_scanner_types(int line);
    void set_scanner_line(int line);
    void fill_mirror_lists(int line);
    void set_chart_menu();
    void remember_settings_file(const std::string& path);
    ReportInputs report_inputs() const;

    std::unique_ptr<Ui::TForm1> ui_;
    CalculatorDialogs& dialogs_;
    platform::Shell& links_;
    ReadingFieldChart* chart_ = nullptr;  // owned by graph_
    std::array<EntryEdit*, calculator_edit_count> edits_{};
    std::array<KeyHandler, calculator_edit_count> key_handlers_{};
    std::array<QComboBox*, max_scanners> mirror_lists_{};
    std::array<QLabel*, 3> line_images_{};

    // The scanner line shown since the last model switch; the next switch comes from it.
    int previous_scanner_line = 1;

    MessageColor status_color_ = MessageColor::window_text;
    IndicatorColor indicator_ = IndicatorColor::white;
    std::array<FieldColor, calculator_edit_count> field_colors_{};
    CalculationRecords last_run_;
    std::string settings_path_;   // the settings file loaded or saved last
    std::string filed_settings_;  // the inputs then, as the file's text
    bool edited_since_calculation_ = false;
};
