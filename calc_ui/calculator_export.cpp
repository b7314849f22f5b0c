#include "calc_ui/calculator_export.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QMimeData>
#include <QPrinter>

#include <filesystem>

#include "calc/scanner_catalogue.h"
#include "calc/scanner_controls.h"
#include "calc_model/calculator_session.h"
#include "calc_ui/calculator_dialogs.h"
#include "calc_ui/chart_files.h"
#include "calc_ui/chart_svg.h"
#include "calc_ui/reading_field_chart.h"
#include "calc_ui/report_chart.h"
#include "calc_ui/report_pages.h"
#include "ui_reading_field_form.h"

CalculatorExport::CalculatorExport(const Ui::TForm1& ui, const ReadingFieldChart& chart,
                                   CalculatorSession& session, CalculatorDialogs& dialogs)
    : ui_(ui), chart_(chart), session_(session), dialogs_(dialogs) {}

// ---- The chart

bool CalculatorExport::save_chart_image(const std::string& path, const char* format,
                                        std::error_code& error) {
    return write_chart_image(path, chart_, ui_.graph_->size(), format, error);
}

bool CalculatorExport::save_chart_svg(const std::string& path, std::error_code& error) {
    return write_chart_svg(path, chart_, ui_.graph_->size(), error);
}

void CalculatorExport::save_graph() {
    const std::string path = dialogs_.save_picture_name();
    if (path.empty()) {
        return;
    }
    std::error_code error;
    if (!save_chart_image(path, "BMP", error)) {
        dialogs_.show_write_error(cannot_write_text("image", path, error));
    }
}

void CalculatorExport::save_svg() {
    const std::string path = dialogs_.save_svg_name();
    std::error_code error;
    if (!path.empty() && !save_chart_svg(path, error)) {
        dialogs_.show_write_error(cannot_write_text("chart", path, error));
    }
}

void CalculatorExport::copy_chart() {
    auto* data = new QMimeData();
    data->setImageData(chart_image(chart_, ui_.graph_->size()));
    data->setData("image/svg+xml", chart_svg(chart_, ui_.graph_->size(), chart_svg_title));
    QApplication::clipboard()->setMimeData(data);
}

// ---- The installation report

ReportInputs CalculatorExport::report_inputs() const {
    const auto text = [](const QLabel* label) { return label->text().toStdString(); };
    const auto edit_row = [&](const QLabel* label, const QLineEdit* edit, const QLabel* unit) {
        return ReportInput{text(label), edit->text().toStdString(), text(unit)};
    };
    const auto list_row = [&](const QLabel* label, const QComboBox* list) {
        return ReportInput{text(label), list->currentText().toStdString(), "", list->isEnabled()};
    };
    const CalculatorControls& form = session_.form();
    ReportInputs in;
    in.physical_values_caption = ui_.input_pagecontrol_->tabText(0).toStdString();
    in.physical_values = {
        {ui_.scanner_radiogroup_->title().toStdString(),
         std::string(scanner_model_name(form.scanner_line())), ""},
        edit_row(ui_.distance_label_, ui_.distance_edit_, ui_.distance_unit_label_),
        edit_row(ui_.speed_label_, ui_.speed_edit_, ui_.speed_unit_label_),
        list_row(ui_.code_type_label_, ui_.code_type_combobox_),
        edit_row(ui_.module_label_, ui_.module_edit_, ui_.module_unit_label_),
        edit_row(ui_.barcode_height_label_, ui_.barcode_height_edit_,
                 ui_.barcode_height_unit_label_),
        edit_row(ui_.barcode_length_label_, ui_.barcode_length_edit_,
                 ui_.barcode_length_unit_label_),
        list_row(ui_.print_ratio_label_, ui_.print_ratio_combobox_),
        list_row(ui_.scanner_type_label_, ui_.scanner_type_combobox_),
        edit_row(ui_.frequency_label_, ui_.frequency_edit_, ui_.frequency_unit_label_),
        list_row(ui_.read_reliability_label_, ui_.read_reliability_combobox_),
        {ui_.low_bar_height_checkbox_->text().toStdString(),
         form.low_bar_height_checked() ? "on" : "off", ""},
    };
    in.scanner_data_caption = ui_.input_pagecontrol_->tabText(1).toStdString();
    in.scanner_number = list_row(ui_.scanner_number_label_, ui_.scanner_number_combobox_);
    in.orientation_label = text(ui_.first_scanner_orientation_label_);
    in.orientation_unit = text(ui_.first_scanner_orientation_unit_label_);
    in.mirror_label = text(ui_.first_scanner_mirror_label_);
    in.mirror_unit = text(ui_.first_scanner_mirror_unit_label_);
    const QComboBox* mirror_lists[] = {
        ui_.first_scanner_mirror_combobox_, ui_.second_scanner_mirror_combobox_,
        ui_.third_scanner_mirror_combobox_, ui_.fourth_scanner_mirror_combobox_,
        ui_.fifth_scanner_mirror_combobox_};
    const int in_use = ui_.scanner_number_combobox_->currentIndex() + 1;
    for (int k = 0; k < in_use && k < max_scanners; ++k) {
        in.scanners.push_back(
            {form.edit_text(orientation_edit(k)), mirror_lists[k]->currentText().toStdString()});
    }
    return in;
}

ReportDocument CalculatorExport::report_document() {
    session_.recalculate_if_edited();
    ReportHeading heading;
    heading.scanner_line = ui_.VRX_title_label_->text().toStdString();
    heading.line_suffix = ui_.VRX_title_n_label_->text().trimmed().toStdString();
    heading.scanner_type = ui_.scanner_type_combobox_->currentText().toStdString();
    heading.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    heading.settings_path = session_.settings_path();
    heading.settings_changed = session_.settings_changed();
    heading.program =
        (ui_.tool_title_label_->text() + ", " + ui_.version_label_->text()).toStdString();
    heading.direction_label = ui_.graph_direction_label_->text().toStdString();
    return make_report_document(std::move(heading), report_inputs(), session_.report(true));
}

bool CalculatorExport::save_report_pdf(const std::string& path, std::error_code& error) {
    const ReportDocument document = report_document();
    return write_report_pdf(path, document, report_chart(chart_), error);
}

bool CalculatorExport::print_report(QPrinter& printer) {
    const ReportDocument document = report_document();
    return paint_report(printer, document, report_chart(chart_));
}

void CalculatorExport::export_report() {
    // Beside the settings file and named after it, when there is one.
    std::string suggested;
    if (!session_.settings_path().empty()) {
        suggested =
            std::filesystem::path(session_.settings_path()).replace_extension(".pdf").string();
    }
    const std::string path = dialogs_.save_report_name(suggested);
    std::error_code error;
    if (!path.empty() && !save_report_pdf(path, error)) {
        dialogs_.show_write_error(cannot_write_text("report", path, error));
    }
}

void CalculatorExport::print() {
    QPrinter printer(QPrinter::HighResolution);
    set_report_page(printer);
    printer.setDocName("Reading-field report");
    if (dialogs_.choose_printer(printer) && !print_report(printer)) {
        dialogs_.show_write_error("Cannot print the report.");
    }
}
