#include "calc_model/report_mode.h"

#include <iostream>

#include "calc_model/calculator_report.h"
#include "calc_model/calculator_session.h"

namespace {

constexpr const char* program = "pyl_calculation_tool";

// The line that tells a script which output file could not be written, and why.
void cannot_write(const std::string& path, const std::error_code& error) {
    std::cerr << program << ": cannot write " << path << ": " << error.message() << "\n";
}

}  // namespace

int run_report(const CommandLine& line, CalculatorSession& session, ReportFiles* files) {
    const SettingsReading reading = session.load_settings_file(line.settings_file);
    const bool loaded = reading.valid;
    // The status messages say that the file was refused and why; so does standard error.
    if (!loaded) {
        std::cerr << program << ": " << line.settings_file << ": " << reading.detail << "\n";
    }
    const CalculatorReport report = session.report(loaded);
    std::cout << (line.json ? report_json(report) : report_text(report)) << std::flush;
    // A report that did not reach its reader (a full disk, a closed pipe) is a failure.
    const bool printed = static_cast<bool>(std::cout);
    if (!printed) {
        std::cerr << program << ": cannot write the report\n";
    }
    bool written = printed;
    // The chart and the document are made only of the file's own settings.
    if (!line.image_file.empty()) {
        if (!loaded) {
            std::cerr << program << ": no chart written to " << line.image_file
                      << ": the settings file was refused\n";
        } else if (std::error_code error;
                   !files->save_chart(line.image_file, line.image_format, error)) {
            cannot_write(line.image_file, error);
            written = false;
        }
    }
    if (!line.pdf_file.empty()) {
        if (!loaded) {
            std::cerr << program << ": no report written to " << line.pdf_file
                      << ": the settings file was refused\n";
        } else if (std::error_code error; !files->save_report_pdf(line.pdf_file, error)) {
            cannot_write(line.pdf_file, error);
            written = false;
        }
    }
    if (!written) {
        return 3;
    }
    return loaded ? 0 : 2;
}
