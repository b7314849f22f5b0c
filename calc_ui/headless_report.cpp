/*
 * Paints the report's files from the chart as the session last left it. The constructor's start(),
 * and anything the caller later runs through session(), draw into form_.chart, and both save
 * functions take it in that state.
 */
#include "calc_ui/headless_report.h"

#include <QDate>

#include "calc_model/installation_report.h"
#include "calc_ui/chart_files.h"
#include "calc_ui/design_fonts.h"
#include "calc_ui/report_chart.h"
#include "calc_ui/report_pages.h"

namespace {

// BMP is also the fallback. save_chart sends svg to the vector writer before it asks here, so from
// there only bmp ends up on it.
const char* qt_image_format(ChartImageFormat format) {
    switch (format) {
        case ChartImageFormat::png:
            return "PNG";
        case ChartImageFormat::jpg:
            return "JPG";
        case ChartImageFormat::bmp:
        case ChartImageFormat::svg:
            break;
    }
    return "BMP";
}

}  // namespace

HeadlessReport::ChartedForm::ChartedForm() : chart(design_font(window_font_pixels)) {}

HeadlessReport::HeadlessReport() {
    session_.start();
}

bool HeadlessReport::save_chart(const std::string& path, ChartImageFormat format,
                                std::error_code& error) {
    const QSize size = ReadingFieldChart::design_size;
    return format == ChartImageFormat::svg
               ? write_chart_svg(path, form_.chart, size, error)
               : write_chart_image(path, form_.chart, size, qt_image_format(format), error);
}

bool HeadlessReport::save_report_pdf(const std::string& path, std::error_code& error) {
    // The document is built anew at each call and carries the current day as an ISO date, such as
    // 2024-03-09.
    const ReportDocument document =
        installation_report(session_, QDate::currentDate().toString(Qt::ISODate).toStdString());
    return write_report_pdf(path, document, report_chart(form_.chart), error);
}
