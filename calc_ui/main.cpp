#include <QApplication>
#include <QScreen>

#include <iostream>
#include <string>
#include <vector>

#include "calc_model/calculator_session.h"
#include "calc_model/command_line.h"
#include "calc_model/optimise_mode.h"
#include "calc_model/plain_calculator_form.h"
#include "calc_model/report_mode.h"
#include "calc_ui/qt_calculator_dialogs.h"
#include "calc_ui/reading_field_form.h"
#include "calc_ui/tolerance_map.h"
#include "support/command_line_convention.h"
#include "window_helpers/error_reporting_application.h"
#ifdef _WIN32
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_shell.h"
#else
#include "platform/desktop_shell.h"
#include "platform/file_registry.h"
#endif

namespace {

constexpr const char* program = "pyl_calculation_tool";

#ifdef _WIN32
// The remembered folders in the user's registry, the links through the Windows shell.
using UserRegistry = platform::Win32Registry;
using LinkShell = platform::Win32Shell;
UserRegistry user_registry() {
    return {};
}
#else
using UserRegistry = platform::FileRegistry;
using LinkShell = platform::DesktopShell;
UserRegistry user_registry() {
    return platform::FileRegistry::from_environment();
}
#endif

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

// The chart and the report drawn from the hidden window.
class WindowReportFiles : public ReportFiles {
  public:
    explicit WindowReportFiles(CalculatorExport& drawn) : drawn_(drawn) {}

    bool save_chart(const std::string& path, ChartImageFormat format,
                    std::error_code& error) override {
        return format == ChartImageFormat::svg
                   ? drawn_.save_chart_svg(path, error)
                   : drawn_.save_chart_image(path, qt_image_format(format), error);
    }
    bool save_report_pdf(const std::string& path, std::error_code& error) override {
        return drawn_.save_report_pdf(path, error);
    }

  private:
    CalculatorExport& drawn_;
};

// Qt warns while it starts when the session has no runtime folder (as root without a login
// session); a headless run uses none, so that warning is left out and every other is shown.
QtMessageHandler shown_messages = nullptr;
void without_runtime_folder_warning(QtMsgType type, const QMessageLogContext& context,
                                    const QString& message) {
    if (type != QtWarningMsg || !message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")) {
        shown_messages(type, context, message);
    }
}

// --report: without a window unless the chart or the PDF is asked for, which the hidden
// window draws.
int report(const CommandLine& line, int argc, char* argv[]) {
    if (line.image_file.empty() && line.pdf_file.empty()) {
        PlainCalculatorForm form;
        CalculatorSession session(form);
        session.start();
        return run_report(line, session, nullptr);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");  // the report needs no display
    shown_messages = qInstallMessageHandler(without_runtime_folder_warning);
    QApplication application(argc, argv);
    qInstallMessageHandler(shown_messages);
    QApplication::setApplicationName("PYL Calculation Tool");
    UserRegistry registry = user_registry();
    QtCalculatorDialogs dialogs(nullptr, registry);
    LinkShell links;
    TForm1 form(dialogs, links);
    WindowReportFiles files(form.calculator_export());
    return run_report(line, form.session(), &files);
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const std::optional<OptimiseCommand> command = parse_optimise_command(arguments)) {
        if (!command->error.empty()) {
            std::cerr << program << ": " << command->error << "\n\n" << usage_text();
            return wrong_arguments_status;
        }
        return run_optimise(*command, write_tolerance_map);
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
            return report(line, argc, argv);
        case CommandLine::Mode::window:
            break;
    }

    window_helpers::ErrorReportingApplication application(argc, argv);
    QApplication::setApplicationName("PYL Calculation Tool");
    UserRegistry registry = user_registry();
    QtCalculatorDialogs dialogs(nullptr, registry);
    LinkShell links;
    TForm1 form(dialogs, links);
    const QRect desktop = form.screen()->availableGeometry();
    form.move(desktop.center() - form.rect().center());
    form.show();
    return QApplication::exec();
}
