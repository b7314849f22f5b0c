#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "calc_ui/calculator_report.h"
#include "calc_ui/command_line.h"
#include "calc_ui/qt_calculator_dialogs.h"
#include "calc_ui/reading_field_form.h"
#include "platform/desktop_shell.h"
#include "platform/error_reporting_application.h"

namespace {

constexpr const char* version_text = "pyl_calculation_tool 3.0.0\n";

bool ends_with_png(const std::string& name) {
    if (name.size() < 4) {
        return false;
    }
    std::string end = name.substr(name.size() - 4);
    for (char& c : end) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return end == ".png";
}

// The window hidden: its defaults and first run, then the settings file, then its state.
int run_report(const CommandLine& line, QtCalculatorDialogs& dialogs, platform::Shell& links) {
    TForm1 form(dialogs, links);
    const bool loaded = form.load_settings_file(line.settings_file);
    const CalculatorReport report = form.report(loaded);
    std::cout << (line.json ? report_json(report) : report_text(report)) << std::flush;
    // A report that did not reach its reader (a full disk, a closed pipe) is a failure.
    const bool printed = static_cast<bool>(std::cout);
    if (!printed) {
        std::cerr << "pyl_calculation_tool: cannot write the report\n";
    }
    if (!line.image_file.empty()) {
        const char* format = ends_with_png(line.image_file) ? "PNG" : "BMP";
        if (!form.save_chart_image(line.image_file, format)) {
            std::cerr << "pyl_calculation_tool: cannot write " << line.image_file << "\n";
            return 3;
        }
    }
    if (!printed) {
        return 3;
    }
    return loaded ? 0 : 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    const CommandLine line = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.mode) {
        case CommandLine::Mode::help:
            std::cout << usage_text();
            return 0;
        case CommandLine::Mode::version:
            std::cout << version_text;
            return 0;
        case CommandLine::Mode::usage_error:
            std::cerr << "pyl_calculation_tool: " << line.error << "\n\n" << usage_text();
            return 1;
        case CommandLine::Mode::report:
            // The report needs no display.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            break;
        case CommandLine::Mode::window:
            break;
    }

    platform::ErrorReportingApplication application(argc, argv);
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
