/*
 * Declares the window as a set of controls that a CalculatorSession can read and write by enum and
 * text, with no widget type in that interface. The form owns the session and passes itself to it;
 * a run starts through do_calculation(), and the session can reach the form again through the
 * overridden methods. Edits and lists are held in arrays sized by the model's counts, while the
 * status colour, the indicator and the field colours are plain members, so the inline getters
 * answer without asking a widget.
 */
#pragma once

#include <QWidget>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "calc_model/calculator_controls.h"
#include "calc_model/calculator_session.h"
#include "calc_ui/calculator_export.h"
#include "calc_ui/designed_layout.h"

class CalculatorDialogs;
class EntryEdit;
class QButtonGroup;
class QComboBox;
class QKeyEvent;
class QLabel;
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
// run's messages, report, chart and 360 degree indicator. What the inputs do is the
// session's; what leaves the window as a file is the export's.
class TForm1 : public QWidget, public CalculatorControls {
    Q_OBJECT

  public:
    TForm1(CalculatorDialogs& dialogs, platform::Shell& links, QWidget* parent = nullptr);
    // Defined out of line because ui_ is a unique_ptr to a type only forward-declared here; it can
    // be destroyed only where Ui::TForm1 is complete.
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

    // CalculatorControls
    void set_edit_text(CalculatorEdit edit, std::string_view text) override;
    void set_edit_enabled(CalculatorEdit edit, bool enabled) override;
    void set_list_position(CalculatorList list, int position) override;
    void set_list_enabled(CalculatorList list, bool enabled) override;
    bool list_enabled(CalculatorList list) const override;
    void set_low_bar_height(bool checked) override;
    void set_scanner_line(int line) override;
    void show_scanner_line(int line) override;
    void fill_scanner_types(int line) override;
    void fill_mirror_lists(int line) override;
    std::vector<std::string> status_messages() const override;
    std::vector<std::string> output_messages() const override;
    MessageColor status_color() const override { return status_color_; }
    IndicatorColor indicator() const override { return indicator_; }
    // Returned by value, so the caller holds a snapshot that later calls of set_edit_color do not
    // alter.
    std::array<FieldColor, calculator_edit_count> field_colors() const override {
        return field_colors_;
    }

    CalculatorSession& session() { return session_; }
    // Dereferences export_ without a check, so it may be called only once export_ has been set;
    // chart() has the same condition on chart_.
    CalculatorExport& calculator_export() { return *export_; }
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
    // By Qt's rule a true result stops the event before it reaches the watched object, and false
    // lets it through.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    using KeyHandler = void (TForm1::*)(QChar&);

    void connect_handlers();
    void record_layout();
    void set_chart_menu();
    void do_calculation() { session_.do_calculation(); }

    std::unique_ptr<Ui::TForm1> ui_;
    // The dialogs and the shell are borrowed, not owned: both must outlive the form.
    CalculatorDialogs& dialogs_;
    platform::Shell& links_;
    ReadingFieldChart* chart_ = nullptr;  // graph_'s
    QButtonGroup* lines_ = nullptr;       // the scanner line radio group
    // The pointers in this and the following arrays are null until they are filled, and the arrays
    // do not own what they point to.
    std::array<EntryEdit*, calculator_edit_count> edits_{};
    // The handlers take the key by reference, which is what lets a filter replace it with the null
    // character.
    std::array<KeyHandler, calculator_edit_count> key_handlers_{};
    std::array<QComboBox*, calculator_list_count> lists_{};  // by CalculatorList
    std::array<QLabel*, 3> line_images_{};
    std::unique_ptr<DesignedLayout> layout_;

    // These three are the state behind status_color(), indicator() and field_colors(); their
    // initial values are what the getters report before any setter has run.
    MessageColor status_color_ = MessageColor::window_text;
    IndicatorColor indicator_ = IndicatorColor::white;
    std::array<FieldColor, calculator_edit_count> field_colors_{};
    // Built from the form itself while the constructor's body has not yet run, so the members
    // declared above are initialized by then but those below are not. Members are destroyed in
    // reverse order, so the session goes before the widgets' owner ui_; keep it below the members
    // it may reach through the form.
    CalculatorSession session_{*this};
    // Declared last and therefore destroyed first, while the session and the controls still exist.
    std::unique_ptr<CalculatorExport> export_;
};
