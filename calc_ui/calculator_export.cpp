/*
 * Carries the chart and the installation report out to files, the printer and the clipboard. The
 * functions with a dialog ask for a name or printer first, do nothing more when the user cancels,
 * and hand the work to the functions that take a path or printer. The report is built by one
 * function that brings the session up to date first; the chart exports take the chart as it
 * stands.
 */
#include "calc_ui/calculator_export.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QMimeData>
#include <QPrinter>

#include <filesystem>

#include "calc_model/calculator_session.h"
#include "calc_model/installation_report.h"
#include "calc_ui/calculator_dialogs.h"
#include "calc_ui/chart_files.h"
#include "calc_ui/chart_svg.h"
#include "calc_ui/reading_field_chart_view.h"
#include "calc_ui/report_chart.h"
#include "calc_ui/report_pages.h"

CalculatorExport::CalculatorExport(const ReadingFieldChartView& graph, CalculatorSession& session,
                                   CalculatorDialogs& dialogs)
    : graph_(graph), session_(session), dialogs_(dialogs) {}

// ---- The chart

bool CalculatorExport::save_chart_image(const std::string& path, const char* format,
                                        std::error_code& error) {
    return write_chart_image(path, graph_.chart(), graph_.size(), format, error);
}

bool CalculatorExport::save_chart_svg(const std::string& path, std::error_code& error) {
    return write_chart_svg(path, graph_.chart(), graph_.size(), error);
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
    // The clipboard takes ownership of the data object, so it is not deleted here. Both forms go
    // into one object because setting clipboard data replaces what was there.
    auto* data = new QMimeData();
    data->setImageData(chart_image(graph_.chart(), graph_.size()));
    data->setData("image/svg+xml", chart_svg(graph_.chart(), graph_.size(), chart_svg_title));
    QApplication::clipboard()->setMimeData(data);
}

// ---- The installation report

ReportDocument CalculatorExport::report_document() {
    session_.recalculate_if_edited();
    return installation_report(session_, QDate::currentDate().toString(Qt::ISODate).toStdString());
}

bool CalculatorExport::save_report_pdf(const std::string& path, std::error_code& error) {
    // The document is built in its own statement because that may recalculate; inside the call,
    // the chart could be fetched before it, as the order in which arguments are evaluated is
    // unspecified.
    const ReportDocument document = report_document();
    return write_report_pdf(path, document, report_chart(graph_.chart()), error);
}

bool CalculatorExport::print_report(QPrinter& printer) {
    const ReportDocument document = report_document();
    return paint_report(printer, document, report_chart(graph_.chart()));
}

void CalculatorExport::export_report() {
    // Beside the settings file and named after it, when there is one.
    std::string suggested;
    if (!session_.settings_path().empty()) {
        // "plans/room.txt" suggests "plans/room.pdf"; without a settings file the suggestion stays
        // empty.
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
    // A cancelled dialog ends the condition before anything is printed, so the error box appears
    // for a failed print but not for a cancel.
    if (dialogs_.choose_printer(printer) && !print_report(printer)) {
        dialogs_.show_write_error("Cannot print the report.");
    }
}
