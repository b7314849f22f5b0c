#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "calc_ui/calculator_report.h"
#include "calc_ui/command_line.h"
#include "calc_ui/optimise_mode.h"
#include "calc_ui/qt_calculator_dialogs.h"
#include "calc_ui/reading_field_form.h"
#include "platform/desktop_shell.h"
#include "window_helpers/error_reporting_application.h"
#include "support/command_line_convention.h"

namespace {

constexpr const char* program = "pyl_calculation_tool";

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

// The line that tells a script which output file could not be written, and why.
void cannot_write(const std::string& path, const std::error_code& error) {
    std::cerr << program << ": cannot write " << path << ": " << error.message() << "\n";
}

// The window hidden: its defaults and first run, then the settings file, then its state.
int run_report(const CommandLine& line, QtCalculatorDialogs& dialogs, platform::Shell& links) {
    TForm1 form(dialogs, links);
    const SettingsReading reading = form.load_settings_file(line.settings_file);
    const bool loaded = reading.valid;
    // The status messages say that the file was refused; a script also learns why it could
    // not be opened or read, when that was the cause.
    if (!reading.unreadable_reason.empty()) {
        std::cerr << program << ": cannot open " << line.settings_file << ": "
                  << reading.unreadable_reason << "\n";
    }
    const CalculatorReport report = form.report(loaded);
    std::cout << (line.json ? report_json(report) : report_text(report)) << std::flush;
    // A report that did not reach its reader (a full disk, a closed pipe) is a failure.
    const bool printed = static_cast<bool>(std::cout);
    if (!printed) {
        std::cerr << program << ": cannot write the report\n";
    }
    bool written = printed;
    if (!line.image_file.empty()) {
        std::error_code error;
        const bool saved =
            line.image_format == ChartImageFormat::svg
                ? form.save_chart_svg(line.image_file, error)
                : form.save_chart_image(line.image_file, qt_image_format(line.image_format), error);
        if (!saved) {
            cannot_write(line.image_file, error);
            written = false;
        }
    }
    // A document to hand on is made only of the file's own settings.
    if (!line.pdf_file.empty()) {
        if (!loaded) {
            std::cerr << program << ": no report written to " << line.pdf_file
                      << ": the settings file was refused\n";
        } else if (std::error_code error; !form.save_report_pdf(line.pdf_file, error)) {
            cannot_write(line.pdf_file, error);
            written = false;
        }
    }
    if (!written) {
        return 3;
    }
    return loaded ? 0 : 2;
}

// --optimise: the proposal of scanner orientations, without a window.
int optimise(const OptimiseCommand& command, int argc, char* argv[]) {
    if (!command.error.empty()) {
        std::cerr << program << ": " << command.error << "\n\n" << usage_text();
        return wrong_arguments_status;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    window_helpers::ErrorReportingApplication application(argc, argv);
    QtCalculatorDialogs dialogs(nullptr);
    platform::DesktopShell links;
    return run_optimise(command, dialogs, links);
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const std::optional<OptimiseCommand> command = parse_optimise_command(arguments)) {
        return optimise(*command, argc, argv);
    }
    const CommandLine line = parse_command_line(arguments);
    switch (line.mode) {
        case CommandLine::Mode::help:
            std::cout << usage_text();
            return 0;
        case CommandLine::Mode::version:
            std::cout << version_line(program);
            return 0;
        case CommandLine::Mode::usage_error:
            return wrong_arguments(program, line.error);
        case CommandLine::Mode::report:
            // The report needs no display.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            break;
        case CommandLine::Mode::window:
            break;
    }

    window_helpers::ErrorReportingApplication application(argc, argv);
    QApplication::setApplicationName("PYL Calculation Tool");
    QtCalculatorDialogs dialogs(nullptr);
    platform::DesktopShell links;
    if (line.mode == CommandLine::Mode::report) {
        return run_report(line, dialogs, links);
    }

    TForm1 form(dialogs, links);
    const QRect desktop = form.screen()->availableGeometry();
    form.move(desktop.center() - form.rect().center());
    form.show();
    return QApplication::exec();
}
