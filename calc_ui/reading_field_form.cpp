#include "calc_ui/reading_field_form.h"

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QClipboard>
#include <QDate>
#include <QIcon>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSignalBlocker>
#include <QTextBlock>

#include <algorithm>
#include <filesystem>

#include "calc/input_snapshot.h"
#include "calc/number_text.h"
#include "calc/scanner_catalogue.h"
#include "calc/scanner_controls.h"
#include "calc_ui/calculator_dialogs.h"
#include "calc_ui/chart_svg.h"
#include "calc_ui/context_menu.h"
#include "calc_ui/drawn_file.h"
#include "calc_ui/entry_edit.h"
#include "calc_ui/field_value.h"
#include "calc_ui/orientation_proposal_dialog.h"
#include "calc_ui/reading_field_chart.h"
#include "calc_ui/report_chart.h"
#include "calc_ui/report_pages.h"
#include "calc_ui/settings_file.h"
#include "calc_ui/signal_shape.h"
#include "calc_ui/window_colors.h"
#include "platform/shell.h"
#include "support/build_info.h"
#include "ui_reading_field_form.h"

namespace {

constexpr int design_width = 770;
constexpr int design_height = 745;
constexpr int physical_edit_length = 20;
constexpr int angle_edit_length = 3;
constexpr int design_suffix_left = 173;
constexpr char16_t enter_key = 13;

// "Cannot write the KIND file PATH: REASON." for a file the window could not write.
std::string cannot_write(const char* kind, const std::string& path, const std::error_code& error) {
    return "Cannot write the " + std::string(kind) + " file " + path + ": " + error.message() + ".";
}

// The window's font family: Tahoma where it is installed, else the closest sans-serif of
// similar width (the condensed DejaVu Sans, which Debian installs).
QFont design_font(int pixels, bool bold = false) {
    QFont font;
    font.setFamilies({"Tahoma", "DejaVu Sans Condensed", "Liberation Sans Narrow", "DejaVu Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QString text_of(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void fill_list(QComboBox* list, const QStringList& entries) {
    list->clear();
    list->addItems(entries);
}

std::vector<std::string> lines_of(const QPlainTextEdit* memo) {
    std::vector<std::string> lines;
    const QTextDocument* document = memo->document();
    if (document->isEmpty()) {
        return lines;
    }
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        lines.push_back(block.text().toStdString());
    }
    return lines;
}

bool is_digit(QChar key) {
    return key >= u'0' && key <= u'9';
}

}  // namespace

TForm1::TForm1(CalculatorDialogs& dialogs, platform::Shell& links, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TForm1>()), dialogs_(dialogs), links_(links) {
    Q_INIT_RESOURCE(calc_ui_images);  // the pictures live in this static library
    ui_->setupUi(this);
    setWindowIcon(QIcon(":/calc_ui/images/application_icon.svg"));
    set_design_fonts();

    edits_ = {ui_->frequency_edit_,
              ui_->distance_edit_,
              ui_->speed_edit_,
              ui_->module_edit_,
              ui_->barcode_height_edit_,
              ui_->barcode_length_edit_,
              ui_->first_scanner_orientation_edit_,
              ui_->second_scanner_orientation_edit_,
              ui_->third_scanner_orientation_edit_,
              ui_->fourth_scanner_orientation_edit_,
              ui_->fifth_scanner_orientation_edit_};
    key_handlers_ = {&TForm1::frequency_edit_KeyPress,
                     &TForm1::distance_edit_KeyPress,
                     &TForm1::speed_edit_KeyPress,
                     &TForm1::module_edit_KeyPress,
                     &TForm1::barcode_height_edit_KeyPress,
                     &TForm1::barcode_length_edit_KeyPress,
                     &TForm1::first_scanner_orientation_edit_KeyPress,
                     &TForm1::second_scanner_orientation_edit_KeyPress,
                     &TForm1::third_scanner_orientation_edit_KeyPress,
                     &TForm1::fourth_scanner_orientation_edit_KeyPress,
                     &TForm1::fifth_scanner_orientation_edit_KeyPress};
    mirror_lists_ = {ui_->first_scanner_mirror_combobox_, ui_->second_scanner_mirror_combobox_,
                     ui_->third_scanner_mirror_combobox_, ui_->fourth_scanner_mirror_combobox_,
                     ui_->fifth_scanner_mirror_combobox_};
    line_images_ = {ui_->vrx_210_image_, ui_->vrx_410_image_, ui_->vrx_520_image_};

    for (int i = 0; i < calculator_edit_count; ++i) {
        const bool physical = i < static_cast<int>(CalculatorEdit::first_scanner_orientation);
        const bool unlimited = i == static_cast<int>(CalculatorEdit::barcode_length);
        if (!unlimited) {
            edits_[i]->set_max_entry_length(physical ? physical_edit_length : angle_edit_length);
        }
        edits_[i]->set_select_all_on_entry(unlimited);
        edits_[i]->set_character_filter([this, i](QChar& key) { (this->*key_handlers_[i])(key); });
    }
    ui_->copyright_label_->installEventFilter(this);
    ui_->vandor_image_->installEventFilter(this);

    chart_ = new ReadingFieldChart(ui_->graph_);

    // The creation steps that the design file does not hold.
    ui_->vrx_210_image_->hide();
    ui_->vrx_410_image_->show();
    ui_->vrx_520_image_->hide();
    show_title(1);
    previous_scanner_line = scanner_line();
    fill_scanner_types(previous_scanner_line);
    set_indicator(IndicatorColor::white);
    ui_->status_message_memo_->clear();
    ui_->output_message_memo_->clear();
    ui_->copyright_label_->setText(QStringLiteral("© 2026 Vandor. All rights reserved."));
    ui_->version_label_->setText(QStringLiteral("version ") + product_version);

    connect_handlers();
    set_chart_menu();
    setting_of_default_settings();
}

TForm1::~TForm1() = default;

void TForm1::set_design_fonts() {
    setFont(design_font(11));
    for (QLabel* title : {ui_->VRX_title_label_, ui_->tool_title_label_}) {
        title->setFont(design_font(21, true));
    }
    QFont suffix = design_font(21, true);
    suffix.setItalic(true);
    ui_->VRX_title_n_label_->setFont(suffix);
    for (QPushButton* button : {ui_->save_button_, ui_->load_button_, ui_->save_graph_button_,
                                ui_->default_settings_button_, ui_->close_button_}) {
        button->setFont(design_font(11, true));
    }
    ui_->calculation_button_->setFont(design_font(13, true));
    ui_->full_reading_label_->setFont(design_font(11, true));
}

void TForm1::connect_handlers() {
    connect(ui_->calculation_button_, &QPushButton::clicked, this,
            &TForm1::calculation_button_Click);
    connect(ui_->default_settings_button_, &QPushButton::clicked, this,
            &TForm1::default_settings_button_Click);
    connect(ui_->close_button_, &QPushButton::clicked, this, &TForm1::close_button_Click);
    connect(ui_->save_button_, &QPushButton::clicked, this, &TForm1::save_button_Click);
    connect(ui_->load_button_, &QPushButton::clicked, this, &TForm1::load_button_Click);
    connect(ui_->save_graph_button_, &QPushButton::clicked, this, &TForm1::save_graph_button_Click);

    // The radio group and the check box run their handlers also when code changes them; the
    // lists only when the user picks an entry.
    auto* lines = new QButtonGroup(this);
    lines->addButton(ui_->vrx_210_radiobutton_, 0);
    lines->addButton(ui_->vrx_410_radiobutton_, 1);
    lines->addButton(ui_->vrx_520_radiobutton_, 2);
    connect(lines, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            scanner_radiogroup_Click();
        }
    });
    connect(ui_->low_bar_height_checkbox_, &QCheckBox::toggled, this,
            &TForm1::low_bar_height_checkbox_Click);

    const auto on_pick = [this](QComboBox* list, void (TForm1::*handler)()) {
        connect(list, &QComboBox::activated, this, handler);
    };
    on_pick(ui_->scanner_type_combobox_, &TForm1::scanner_type_combobox_Change);
    on_pick(ui_->code_type_combobox_, &TForm1::code_type_combobox_Change);
    on_pick(ui_->scanner_number_combobox_, &TForm1::scanner_number_combobox_Change);
    on_pick(ui_->print_ratio_combobox_, &TForm1::print_ratio_combobox_Change);
    on_pick(ui_->read_reliability_combobox_, &TForm1::read_reliability_combobox_Change);
    on_pick(ui_->first_scanner_mirror_combobox_, &TForm1::first_scanner_mirror_combobox_Change);
    on_pick(ui_->second_scanner_mirror_combobox_, &TForm1::second_scanner_mirror_combobox_Change);
    on_pick(ui_->third_scanner_mirror_combobox_, &TForm1::third_scanner_mirror_combobox_Change);
    on_pick(ui_->fourth_scanner_mirror_combobox_, &TForm1::fourth_scanner_mirror_combobox_Change);
    on_pick(ui_->fifth_scanner_mirror_combobox_, &TForm1::fifth_scanner_mirror_combobox_Change);

    // Typing does not recalculate; a report made afterwards does first.
    for (EntryEdit* edit : edits_) {
        connect(edit, &QLineEdit::textEdited, this, [this] { edited_since_calculation_ = true; });
    }
}

// The one place of the chart's context menu.
void TForm1::set_chart_menu() {
    set_context_menu(
        *ui_->graph_, *this,
        {
            {"Export report as PDF…", [this] { export_report_action_Click(); }},
            {"Print report…", [this] { print_report_action_Click(); }, QKeySequence::Print},
            {"Save chart as SVG…", [this] { save_chart_svg_action_Click(); }},
            {"Copy chart", [this] { copy_chart_action_Click(); }},
            {},
            {"Propose orientations…", [this] { propose_orientations_action_Click(); },
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
        });
}

// ---- CalculatorWindow

std::string TForm1::edit_text(CalculatorEdit edit) const {
    return edits_[static_cast<int>(edit)]->text().toStdString();
}

int TForm1::list_position(CalculatorList list) const {
    switch (list) {
        case CalculatorList::code_type:
            return ui_->code_type_combobox_->currentIndex();
        case CalculatorList::print_ratio:
            return ui_->print_ratio_combobox_->currentIndex();
        case CalculatorList::read_reliability:
            return ui_->read_reliability_combobox_->currentIndex();
        case CalculatorList::scanner_type:
            return ui_->scanner_type_combobox_->currentIndex();
        case CalculatorList::scanner_number:
            return ui_->scanner_number_combobox_->currentIndex();
        default:
            break;
    }
    const int mirror = static_cast<int>(list) - static_cast<int>(mirror_list(0));
    return mirror_lists_[mirror]->currentIndex();
}

bool TForm1::low_bar_height_checked() const {
    return ui_->low_bar_height_checkbox_->isChecked();
}

int TForm1::scanner_line() const {
    if (ui_->vrx_210_radiobutton_->isChecked()) {
        return 0;
    }
    return ui_->vrx_520_radiobutton_->isChecked() ? 2 : 1;
}

void TForm1::clear_status_messages() {
    ui_->status_message_memo_->clear();
}

void TForm1::append_status_message(std::string_view line) {
    ui_->status_message_memo_->appendPlainText(text_of(line));
}

void TForm1::set_status_color(MessageColor color) {
    status_color_ = color;
    QPalette palette = ui_->status_message_memo_->palette();
    const QColor text = message_color(color, QPalette().color(QPalette::WindowText));
    palette.setColor(QPalette::Text, text);
    ui_->status_message_memo_->setPalette(palette);
}

void TForm1::clear_output_messages() {
    ui_->output_message_memo_->clear();
}

void TForm1::append_output_message(std::string_view line) {
    ui_->output_message_memo_->appendPlainText(text_of(line));
}

void TForm1::set_edit_color(CalculatorEdit edit, FieldColor color) {
    const int i = static_cast<int>(edit);
    field_colors_[i] = color;
    QPalette palette = edits_[i]->palette();
    const QColor base = color == FieldColor::red       ? red_color
                        : color == FieldColor::fuchsia ? fuchsia_color
                                                       : QPalette().color(QPalette::Base);
    palette.setColor(QPalette::Base, base);
    edits_[i]->setPalette(palette);
}

void TForm1::set_indicator(IndicatorColor color) {
    indicator_ = color;
    ui_->signal_shape_->set_color(indicator_color(color));
}

void TForm1::show_graph_page() {
    ui_->output_pagecontrol_->setCurrentWidget(ui_->graph_tabsheet_);
}

void TForm1::visualize_calculated_data(const ScannerSetup& setup,
                                       const ReadingFieldResult& result) {
    chart_->draw(setup, result);
}

// ---- Window operations

void TForm1::do_calculation() {
    last_run_ = ::do_calculation(*this);
    edited_since_calculation_ = false;
}

void TForm1::setting_of_default_settings() {
    settings_path_.clear();  // the inputs no longer come from a file
    const bool vrx_520 = scanner_line() == 2;
    ui_->scanner_type_combobox_->setCurrentIndex(vrx_520 ? 1 : 2);
    ui_->frequency_edit_->setText(vrx_520 ? "800" : "1000");
    ui_->distance_edit_->setText("0.45");
    ui_->speed_edit_->setText("1.0");
    ui_->code_type_combobox_->setCurrentIndex(0);
    ui_->module_edit_->setText("0.5");
    ui_->barcode_height_edit_->setText("20");
    ui_->barcode_length_edit_->setText("100");
    ui_->print_ratio_combobox_->setCurrentIndex(0);
    ui_->read_reliability_combobox_->setCurrentIndex(2);
    ui_->low_bar_height_checkbox_->setChecked(true);
    ui_->scanner_number_combobox_->setCurrentIndex(1);
    const std::array<const char*, max_scanners> orientations = {"45", "135", "90", "90", "90"};
    for (int k = 0; k < max_scanners; ++k) {
        edits_[static_cast<int>(orientation_edit(k))]->setText(orientations[k]);
        mirror_lists_[k]->setCurrentIndex(0);
    }
    print_ratio_type_combobox_Condition_Enabled();
    overall_scanner_Condition_Enabled();
    do_calculation();
}

void TForm1::print_ratio_type_combobox_Condition_Enabled() {
    ui_->print_ratio_combobox_->setEnabled(ui_->code_type_combobox_->currentIndex() >= 3);
}

void TForm1::overall_scanner_Condition_Enabled() {
    const int position = ui_->scanner_number_combobox_->currentIndex();
    for (int k = 1; k < max_scanners; ++k) {
        const bool in_use = position >= k;
        edits_[static_cast<int>(orientation_edit(k))]->setEnabled(in_use);
        mirror_lists_[k]->setEnabled(in_use);
    }
}

void TForm1::fill_mirror_lists(int line) {
    QStringList speeds;
    for (const int speed : mirror_speeds(line)) {
        speeds << QString::number(speed);
    }
    for (QComboBox* list : mirror_lists_) {
        const int position = list->currentIndex();
        fill_list(list, speeds);
        list->setCurrentIndex(position);
    }
}

void TForm1::set_scanner_mirror_speed_item_field_vrx210() {
    fill_mirror_lists(0);
}

void TForm1::set_scanner_mirror_speed_item_field_vrx410_520() {
    fill_mirror_lists(1);
}

// The suffix letter follows the model name; with a font wider than the design's it moves
// right so that it does not cover the name.
void TForm1::show_title(int line) {
    QLabel* title = ui_->VRX_title_label_;
    title->setText(text_of(scanner_model_name(line)));
    title->resize(title->sizeHint().width(), title->height());
    QLabel* suffix = ui_->VRX_title_n_label_;
    suffix->move(std::max(design_suffix_left, title->x() + title->width()), suffix->y());
}

void TForm1::fill_scanner_types(int line) {
    QStringList types;
    for (const std::string_view type : scanner_type_names(line)) {
        types << text_of(type);
    }
    fill_list(ui_->scanner_type_combobox_, types);
}

void TForm1::read_in_physical_edit_content(EntryEdit* edit, double value) {
    edit->setText(QString::fromStdString(general_number_text(value)));
}

// Selecting another scanner line from code runs the model switch, as a click does.
void TForm1::set_scanner_line(int line) {
    QRadioButton* buttons[] = {ui_->vrx_210_radiobutton_, ui_->vrx_410_radiobutton_,
                               ui_->vrx_520_radiobutton_};
    buttons[line]->setChecked(true);
}

// ---- Settings file

SettingsReading TForm1::load_settings_file(const std::string& path) {
    const SettingsReading reading = read_settings_file(path);
    if (!reading.valid) {
        clear_status_messages();
        set_status_color(MessageColor::red);
        append_status_message(settings_refusal_message(reading));
        append_status_message("");
        return reading;
    }
    const LoadedSettings& s = reading.settings;
    // A field saved holding no number gets that text back.
    const auto restore = [this](EntryEdit* edit, const FieldValue<double>& value) {
        if (value.is_number()) {
            read_in_physical_edit_content(edit, value.number());
        } else {
            edit->setText(QString::fromStdString(value.text()));
        }
    };
    fill_scanner_types(s.scanner_line);
    ui_->scanner_type_combobox_->setCurrentIndex(s.scanner_type);
    restore(ui_->frequency_edit_, s.frequency);
    restore(ui_->distance_edit_, s.distance);
    restore(ui_->speed_edit_, s.speed);
    ui_->code_type_combobox_->setCurrentIndex(s.code_type);
    restore(ui_->module_edit_, s.module_width);
    restore(ui_->barcode_height_edit_, s.barcode_height);
    restore(ui_->barcode_length_edit_, s.barcode_length);
    ui_->print_ratio_combobox_->setCurrentIndex(s.print_ratio);
    print_ratio_type_combobox_Condition_Enabled();
    ui_->read_reliability_combobox_->setCurrentIndex(s.read_reliability - 2);
    ui_->low_bar_height_checkbox_->setChecked(s.low_bar_height);
    ui_->scanner_number_combobox_->setCurrentIndex(s.scanner_count - 1);
    for (int k = 0; k < max_scanners; ++k) {
        const FieldValue<int>& orientation = s.orientations[k];
        edits_[static_cast<int>(orientation_edit(k))]->setText(
            orientation.is_number() ? QString::number(orientation.number())
                                    : QString::fromStdString(orientation.text()));
        mirror_lists_[k]->setCurrentIndex(s.mirror_positions[k]);
    }
    previous_scanner_line = s.scanner_line;
    set_scanner_line(s.scanner_line);
    overall_scanner_Condition_Enabled();
    do_calculation();
    remember_settings_file(path);
    return reading;
}

SettingsToSave TForm1::shown_settings() const {
    SettingsToSave s;
    s.scanner_type = ui_->scanner_type_combobox_->currentIndex();
    s.frequency = edit_text(CalculatorEdit::frequency);
    s.distance = edit_text(CalculatorEdit::distance);
    s.speed = edit_text(CalculatorEdit::speed);
    s.code_type = ui_->code_type_combobox_->currentIndex();
    s.module_width = edit_text(CalculatorEdit::module);
    s.print_ratio = ui_->print_ratio_combobox_->currentIndex();
    s.barcode_height = edit_text(CalculatorEdit::barcode_height);
    s.barcode_length = edit_text(CalculatorEdit::barcode_length);
    s.read_reliability = ui_->read_reliability_combobox_->currentIndex();
    s.scanner_number = ui_->scanner_number_combobox_->currentIndex();
    for (int k = 0; k < max_scanners; ++k) {
        s.orientations[k] = edit_text(orientation_edit(k));
        s.mirror_positions[k] = mirror_lists_[k]->currentIndex();
    }
    s.low_bar_height = low_bar_height_checked();
    s.scanner_line = scanner_line();
    return s;
}

void TForm1::remember_settings_file(const std::string& path) {
    settings_path_ = path;
    filed_settings_ = settings_file_text(shown_settings());
}

void TForm1::save_button_Click() {
    const std::string path = dialogs_.save_settings_name();
    if (path.empty()) {
        return;
    }
    // A file that cannot be written is left as it was; the user learns why.
    std::error_code error;
    if (save_settings_file(path, shown_settings(), error)) {
        remember_settings_file(path);
    } else {
        dialogs_.show_write_error(cannot_write("settings", path, error));
    }
}

void TForm1::load_button_Click() {
    const std::string path = dialogs_.open_settings_name();
    if (!path.empty()) {
        load_settings_file(path);
    }
}

// ---- Image export and links

bool TForm1::save_chart_image(const std::string& path, const char* format, std::error_code& error) {
    // grab() first lays out a chart whose window was never shown.
    const QImage image = ui_->graph_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return write_drawn_file(
        path, [&](QIODevice& file) { return image.save(&file, format); }, error);
}

void TForm1::save_graph_button_Click() {
    const std::string path = dialogs_.save_picture_name();
    if (path.empty()) {
        return;
    }
    std::error_code error;
    if (!save_chart_image(path, "BMP", error)) {
        dialogs_.show_write_error(cannot_write("image", path, error));
    }
}

bool TForm1::save_chart_svg(const std::string& path, std::error_code& error) {
    const auto draw = [this](QIODevice& file) {
        return write_chart_svg(file, *chart_, ui_->graph_->size(), "Reading field");
    };
    return write_drawn_file(path, draw, error);
}

void TForm1::copyright_label_Click() {
    links_.open(maker_web_address);
}

void TForm1::vandor_image_Click() {
    copyright_label_Click();
}

// ---- Installation report

ReportInputs TForm1::report_inputs() const {
    const auto text = [](const QLabel* label) { return label->text().toStdString(); };
    const auto edit_row = [&](const QLabel* label, const QLineEdit* edit, const QLabel* unit) {
        return ReportInput{text(label), edit->text().toStdString(), text(unit)};
    };
    const auto list_row = [&](const QLabel* label, const QComboBox* list) {
        return ReportInput{text(label), list->currentText().toStdString(), "", list->isEnabled()};
    };
    ReportInputs in;
    in.physical_values_caption = ui_->input_pagecontrol_->tabText(0).toStdString();
    in.physical_values = {
        {ui_->scanner_radiogroup_->title().toStdString(),
         std::string(scanner_model_name(scanner_line())), ""},
        edit_row(ui_->distance_label_, ui_->distance_edit_, ui_->distance_unit_label_),
        edit_row(ui_->speed_label_, ui_->speed_edit_, ui_->speed_unit_label_),
        list_row(ui_->code_type_label_, ui_->code_type_combobox_),
        edit_row(ui_->module_label_, ui_->module_edit_, ui_->module_unit_label_),
        edit_row(ui_->barcode_height_label_, ui_->barcode_height_edit_,
                 ui_->barcode_height_unit_label_),
        edit_row(ui_->barcode_length_label_, ui_->barcode_length_edit_,
                 ui_->barcode_length_unit_label_),
        list_row(ui_->print_ratio_label_, ui_->print_ratio_combobox_),
        list_row(ui_->scanner_type_label_, ui_->scanner_type_combobox_),
        edit_row(ui_->frequency_label_, ui_->frequency_edit_, ui_->frequency_unit_label_),
        list_row(ui_->read_reliability_label_, ui_->read_reliability_combobox_),
        {ui_->low_bar_height_checkbox_->text().toStdString(),
         low_bar_height_checked() ? "on" : "off", ""},
    };
    in.scanner_data_caption = ui_->input_pagecontrol_->tabText(1).toStdString();
    in.scanner_number = list_row(ui_->scanner_number_label_, ui_->scanner_number_combobox_);
    in.orientation_label = text(ui_->first_scanner_orientation_label_);
    in.orientation_unit = text(ui_->first_scanner_orientation_unit_label_);
    in.mirror_label = text(ui_->first_scanner_mirror_label_);
    in.mirror_unit = text(ui_->first_scanner_mirror_unit_label_);
    const int in_use = ui_->scanner_number_combobox_->currentIndex() + 1;
    for (int k = 0; k < in_use && k < max_scanners; ++k) {
        in.scanners.push_back(
            {edit_text(orientation_edit(k)), mirror_lists_[k]->currentText().toStdString()});
    }
    return in;
}

ReportDocument TForm1::report_document() {
    if (edited_since_calculation_) {
        do_calculation();
    }
    ReportHeading heading;
    heading.scanner_line = ui_->VRX_title_label_->text().toStdString();
    heading.line_suffix = ui_->VRX_title_n_label_->text().trimmed().toStdString();
    heading.scanner_type = ui_->scanner_type_combobox_->currentText().toStdString();
    heading.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    heading.settings_path = settings_path_;
    heading.settings_changed =
        !settings_path_.empty() && settings_file_text(shown_settings()) != filed_settings_;
    heading.program =
        (ui_->tool_title_label_->text() + ", " + ui_->version_label_->text()).toStdString();
    heading.direction_label = ui_->graph_direction_label_->text().toStdString();
    return make_report_document(std::move(heading), report_inputs(), report(true));
}

bool TForm1::save_report_pdf(const std::string& path, std::error_code& error) {
    const ReportDocument document = report_document();
    ReportChart chart(*chart_, ui_->graph_->font());
    return write_report_pdf(path, document, chart.picture(), error);
}

bool TForm1::print_report(QPrinter& printer) {
    const ReportDocument document = report_document();
    ReportChart chart(*chart_, ui_->graph_->font());
    return paint_report(printer, document, chart.picture());
}

void TForm1::export_report_action_Click() {
    // Beside the settings file and named after it, when there is one.
    std::string suggested;
    if (!settings_path_.empty()) {
        suggested = std::filesystem::path(settings_path_).replace_extension(".pdf").string();
    }
    const std::string path = dialogs_.save_report_name(suggested);
    std::error_code error;
    if (!path.empty() && !save_report_pdf(path, error)) {
        dialogs_.show_write_error(cannot_write("report", path, error));
    }
}

void TForm1::print_report_action_Click() {
    QPrinter printer(QPrinter::HighResolution);
    set_report_page(printer);
    printer.setDocName("Reading-field report");
    if (dialogs_.choose_printer(printer) && !print_report(printer)) {
        dialogs_.show_write_error("Cannot print the report.");
    }
}

void TForm1::save_chart_svg_action_Click() {
    const std::string path = dialogs_.save_svg_name();
    std::error_code error;
    if (!path.empty() && !save_chart_svg(path, error)) {
        dialogs_.show_write_error(cannot_write("chart", path, error));
    }
}

// The chart as a picture and as an SVG drawing, for the programs that take either.
void TForm1::copy_chart_action_Click() {
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    auto* data = new QMimeData();
    data->setImageData(ui_->graph_->grab().toImage());
    if (write_chart_svg(svg, *chart_, ui_->graph_->size(), "Reading field")) {
        data->setData("image/svg+xml", svg.data());
    }
    QApplication::clipboard()->setMimeData(data);
}

// The search runs on its own thread for a copy of the inputs; the dialog shows its
// progress and then the proposal.
void TForm1::propose_orientations_action_Click() {
    OrientationProposalDialog dialog(InputSnapshot(*this), this);
    if (dialog.exec() == QDialog::Accepted) {
        apply_orientation_proposal(dialog.proposal());
    }
}

void TForm1::apply_orientation_proposal(const OrientationProposal& proposal) {
    if (proposal.outcome != OrientationProposal::Outcome::green) {
        return;
    }
    for (std::size_t k = 0; k < proposal.orientations.size(); ++k) {
        edits_[static_cast<int>(orientation_edit(static_cast<int>(k)))]->setText(
            QString::number(proposal.orientations[k]));
    }
    {
        // One recalculation below, with the new orientations in place.
        const QSignalBlocker blocker(ui_->scanner_number_combobox_);
        ui_->scanner_number_combobox_->setCurrentIndex(proposal.scanners - 1);
    }
    overall_scanner_Condition_Enabled();
    do_calculation();
}

// ---- Handlers

void TForm1::calculation_button_Click() {
    do_calculation();
}

void TForm1::default_settings_button_Click() {
    setting_of_default_settings();
    do_calculation();
}

void TForm1::close_button_Click() {
    close();
}

void TForm1::scanner_radiogroup_Click() {
    const int new_line = scanner_line();
    const int old_line = previous_scanner_line;
    int type = ui_->scanner_type_combobox_->currentIndex();
    for (int line = 0; line < 3; ++line) {
        line_images_[line]->setVisible(line == new_line);
    }
    show_title(new_line);
    fill_scanner_types(new_line);
    // The VRX 520 lists M-Type and F-Type only: a type keeps its name where the new line has it.
    if (new_line < 2) {
        if (old_line == 2) {
            if (type == 1) {
                ui_->frequency_edit_->setText("1000");
            }
            type = type + 1;
        }
    } else {
        if (old_line < 2) {
            type = type - 1;
        }
        type = std::clamp(type, 0, 1);
        if (type == 1) {
            ui_->frequency_edit_->setText("800");
        }
    }
    ui_->scanner_type_combobox_->setCurrentIndex(type);
    if (new_line == 0) {
        set_scanner_mirror_speed_item_field_vrx210();
    } else {
        set_scanner_mirror_speed_item_field_vrx410_520();
    }
    previous_scanner_line = new_line;
    do_calculation();
}

void TForm1::scanner_type_combobox_Change() {
    if (scanner_line() == 2) {
        const bool m_type = ui_->scanner_type_combobox_->currentIndex() == 0;
        ui_->frequency_edit_->setText(m_type ? "1000" : "800");
    }
    do_calculation();
}

void TForm1::code_type_combobox_Change() {
    print_ratio_type_combobox_Condition_Enabled();
    do_calculation();
}

void TForm1::scanner_number_combobox_Change() {
    overall_scanner_Condition_Enabled();
    do_calculation();
}

void TForm1::print_ratio_combobox_Change() {
    do_calculation();
}
void TForm1::read_reliability_combobox_Change() {
    do_calculation();
}
void TForm1::first_scanner_mirror_combobox_Change() {
    do_calculation();
}
void TForm1::second_scanner_mirror_combobox_Change() {
    do_calculation();
}
void TForm1::third_scanner_mirror_combobox_Change() {
    do_calculation();
}
void TForm1::fourth_scanner_mirror_combobox_Change() {
    do_calculation();
}
void TForm1::fifth_scanner_mirror_combobox_Change() {
    do_calculation();
}
void TForm1::low_bar_height_checkbox_Click() {
    do_calculation();
}

// ---- Key filters

void TForm1::frequency_edit_KeyPress(QChar& key) {
    local_physical_edit_KeyPress(ui_->frequency_edit_, key);
}
void TForm1::distance_edit_KeyPress(QChar& key) {
    local_physical_edit_KeyPress(ui_->distance_edit_, key);
}
void TForm1::speed_edit_KeyPress(QChar& key) {
    local_physical_edit_KeyPress(ui_->speed_edit_, key);
}
void TForm1::module_edit_KeyPress(QChar& key) {
    local_physical_edit_KeyPress(ui_->module_edit_, key);
}
void TForm1::barcode_height_edit_KeyPress(QChar& key) {
    local_physical_edit_KeyPress(ui_->barcode_height_edit_, key);
}
void TForm1::barcode_length_edit_KeyPress(QChar& key) {
    local_physical_edit_KeyPress(ui_->barcode_length_edit_, key);
}
void TForm1::first_scanner_orientation_edit_KeyPress(QChar& key) {
    local_angle_edit_KeyPress(key);
}
void TForm1::second_scanner_orientation_edit_KeyPress(QChar& key) {
    local_angle_edit_KeyPress(key);
}
void TForm1::third_scanner_orientation_edit_KeyPress(QChar& key) {
    local_angle_edit_KeyPress(key);
}
void TForm1::fourth_scanner_orientation_edit_KeyPress(QChar& key) {
    local_angle_edit_KeyPress(key);
}
void TForm1::fifth_scanner_orientation_edit_KeyPress(QChar& key) {
    local_angle_edit_KeyPress(key);
}

void TForm1::local_physical_edit_KeyPress(EntryEdit* edit, QChar& key) {
    if (is_digit(key)) {
        return;
    }
    if (key == u',') {
        key = u'.';  // a decimal comma; the settings file keeps the point
    }
    if (key == u'.') {
        if (edit->kept_text().contains('.')) {
            key = QChar();
        }
        return;
    }
    if (key == QChar(enter_key)) {
        do_calculation();
        return;
    }
    key = QChar();
}

void TForm1::local_angle_edit_KeyPress(QChar& key) {
    if (is_digit(key)) {
        return;
    }
    if (key == QChar(enter_key)) {
        do_calculation();
        return;
    }
    key = QChar();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* clicked = static_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton &&
            clicked->rect().contains(mouse->position().toPoint())) {
            if (watched == ui_->copyright_label_) {
                copyright_label_Click();
            } else if (watched == ui_->vandor_image_) {
                vandor_image_Click();
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Layout

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void TForm1::FormResize() {
    // The window's own size: on Linux the frame belongs to the window manager.
    const int w = width();
    const int h = height();
    const int l = ui_->input_pagecontrol_->x();
    const int t = ui_->input_pagecontrol_->y();
    const bool wide = w > design_width;
    const bool tall = h > design_height;
    const auto place_x = [](QWidget* control, int x) { control->move(x, control->y()); };
    const auto place_y = [](QWidget* control, int y) { control->move(control->x(), y); };
    const auto set_width = [](QWidget* control, int width) {
        control->resize(width, control->height());
    };
    const auto set_height = [](QWidget* control, int height) {
        control->resize(control->width(), height);
    };

    place_x(ui_->vandor_image_, wide ? l + w - 309 : l + 461);
    set_width(ui_->output_pagecontrol_, wide ? w - 331 : 439);
    set_width(ui_->graph_, wide ? w - 350 : 420);
    place_x(ui_->arrow_image_, wide ? l + (w - design_width) / 2 + 193 : l + 193);
    place_x(ui_->graph_direction_label_, wide ? l + (w - design_width) / 2 - 8 : l - 8);
    set_width(ui_->output_message_memo_, wide ? w - 345 : 425);
    place_x(ui_->close_button_, wide ? l + w - 134 : l + 636);
    place_x(ui_->signal_shape_, wide ? l + w - 49 : l + 721);
    place_x(ui_->full_reading_label_, wide ? l + w - 163 : l + 607);
    set_width(ui_->status_message_memo_, wide ? w - 169 : 601);
    place_x(ui_->version_label_, wide ? l + w - 99 : l + 671);

    set_height(ui_->output_pagecontrol_, tall ? h - 241 : 504);
    set_height(ui_->graph_, tall ? h - 302 : 443);
    set_height(ui_->output_message_memo_, tall ? h - 280 : 465);
    for (QPushButton* button :
         {ui_->calculation_button_, ui_->save_button_, ui_->load_button_, ui_->save_graph_button_,
          ui_->default_settings_button_, ui_->close_button_}) {
        place_y(button, tall ? t + h - 235 : t + 510);
    }
    place_y(ui_->full_reading_label_, tall ? t + h - 186 : t + 559);
    place_y(ui_->signal_shape_, tall ? t + h - 186 : t + 559);
    place_y(ui_->status_message_label_, tall ? t + h - 200 : t + 545);
    place_y(ui_->status_message_memo_, tall ? t + h - 185 : t + 560);
    place_y(ui_->copyright_label_, tall ? t + h - 117 : t + 628);
    place_y(ui_->version_label_, tall ? t + h - 117 : t + 628);
}

// ---- Report

CalculatorReport TForm1::report(bool loaded) const {
    CalculatorReport r;
    r.loaded = loaded;
    r.status_messages = lines_of(ui_->status_message_memo_);
    r.status_color = status_color_;
    r.indicator = indicator_;
    r.field_colors = field_colors_;
    r.report = lines_of(ui_->output_message_memo_);
    for (int i = 0; i < calculator_edit_count; ++i) {
        r.edit_texts[i] = edit_text(static_cast<CalculatorEdit>(i));
    }
    for (int i = 0; i < calculator_list_count; ++i) {
        r.list_positions[i] = list_position(static_cast<CalculatorList>(i));
    }
    r.scanner_line = scanner_line();
    r.low_bar_height = low_bar_height_checked();
    r.result = last_run_.result;
    r.areas = last_run_.areas;
    return r;
}
