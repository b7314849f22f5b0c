#pragma once

#include <string>
#include <system_error>

#include "calc_model/report_document.h"

class CalculatorDialogs;
class CalculatorSession;
class QPrinter;
class ReadingFieldChartView;

// What leaves the calculator window as a file, on paper or on the clipboard: the chart as a
// picture or an SVG drawing, and the installation report as a PDF or printed. The window's
// context menu and its Save Image button start these.
class CalculatorExport {
  public:
    CalculatorExport(const ReadingFieldChartView& graph, CalculatorSession& session,
                     CalculatorDialogs& dialogs);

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

    // The same, each after its dialog; a failure is told in the error box.
    void save_graph();
    void export_report();
    void print();
    void save_svg();
    // The chart as a picture and as an SVG drawing, for the programs that take either.
    void copy_chart();

  private:
    const ReadingFieldChartView& graph_;
    CalculatorSession& session_;
    CalculatorDialogs& dialogs_;
};
