#pragma once

#include <QSizeF>

#include <functional>
#include <string>
#include <system_error>

class QFont;
class QPagedPaintDevice;
class QPainter;
class QRectF;
struct ReportDocument;

// The chart as the report places it: its size in pixels, for the proportions, and how to
// paint it into a rectangle of the page (as vectors, through the page's painter).
struct ChartPicture {
    QSizeF size;
    std::function<void(QPainter&, const QRectF&)> paint;
};

// The font with its ligatures ("fi", "fl") turned off, so that the text taken from the PDF
// reads and searches as it was written. Qt leaves ligatures out of spaced text, so the
// letters are spaced by a hundredth more.
QFont without_ligatures(QFont font);

// The font in the report's typeface, its ligatures off, at the font's own size: the chart on the
// page writes its labels in the same face as the text around it, so that the document embeds
// one sans-serif less.
QFont in_report_typeface(QFont font);

// A4 portrait with the report's margins.
void set_report_page(QPagedPaintDevice& device);

// Lays the document out on the pages of a PDF writer or a printer, one page as a rule, and
// paints it. False when the device cannot be painted on.
bool paint_report(QPagedPaintDevice& device, const ReportDocument& document,
                  const ChartPicture& chart);

// Writes the document to path as a PDF on A4. The file is written beside path and renamed
// over it, so a failed write leaves an older file as it was; `error` then holds the reason.
bool write_report_pdf(const std::string& path, const ReportDocument& document,
                      const ChartPicture& chart, std::error_code& error);
