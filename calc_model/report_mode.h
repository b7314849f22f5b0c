#pragma once

#include <string>
#include <system_error>

#include "calc_model/command_line.h"

class CalculatorSession;

// The files --image and --pdf ask for: the chart and the installation report of the session.
class ReportFiles {
  public:
    virtual ~ReportFiles() = default;
    virtual bool save_chart(const std::string& path, ChartImageFormat format,
                            std::error_code& error) = 0;
    virtual bool save_report_pdf(const std::string& path, std::error_code& error) = 0;
};

// Runs --report on a started session: loads the settings file, prints the report and writes
// the files asked for, drawn by `files` (needed only when the line names an image or a PDF).
// Returns the exit status.
int run_report(const CommandLine& line, CalculatorSession& session, ReportFiles* files);
