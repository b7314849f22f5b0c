/*
 * Chooses from the arguments how the program runs and returns the exit status. The optimise
 * command is tried first; only when there is none are the arguments parsed as a general command
 * line. Help, version and wrong arguments end here without a Qt application object, and so does a
 * report that writes no files. The other reports paint under a QGuiApplication, while the window
 * gets the error reporting application and its event loop.
 */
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
#include "calc_ui/headless_report.h"
#include "calc_ui/qt_calculator_dialogs.h"
#include "calc_ui/reading_field_form.h"
#include "calc_ui/tolerance_map.h"
#ifdef _WIN32
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_shell.h"
#else
#include "platform/desktop_shell.h"
#include "platform/file_registry.h"
#endif
#include "platform/program_arguments.h"
#include "support/command_line_convention.h"
#include "window_helpers/error_reporting_application.h"

namespace {

constexpr const char* program = "pyl_calculation_tool";

// Qt warns while it starts when the session has no runtime folder (as root without a login
// session); a headless run uses none, so that warning is left out and every other is shown.
QtMessageHandler shown_messages = nullptr;
// Both conditions must hold before a message is dropped, so a critical message with the same text
// still passes to the previous handler.
void without_runtime_folder_warning(QtMsgType type, const QMessageLogContext& context,
                                    const QString& message) {
    if (type != QtWarningMsg || !message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")) {
        shown_messages(type, context, message);
    }
}

// --report: without a window; the chart and the PDF, when asked for, are painted offscreen.
int report(const CommandLine& line, int argc, char* argv[]) {
    // With no file to paint a plain form is enough; the null pointer stands for the missing file
    // writer.
    if (line.image_file.empty() && line.pdf_file.empty()) {
        PlainCalculatorForm form;
        CalculatorSession session(form);
        session.start();
        return run_report(line, session, nullptr);
    }
    // Must come before the application object, which loads its platform plugin while it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");  // the report needs no display
    shown_messages = qInstallMessageHandler(without_runtime_folder_warning);
    QGuiApplication application(argc, argv);
    // Only the construction above is filtered; from here on messages go straight to the previous
    // handler again.
    qInstallMessageHandler(shown_messages);
    QGuiApplication::setApplicationName("PYL Calculation Tool");
    // Its chart takes a font, and Qt fonts need the application object to exist first.
    HeadlessReport files;
    return run_report(line, files.session(), &files);
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments = platform::program_arguments(argc, argv);
    // Wrong optimise arguments also give a command, one with its error filled in, so they are
    // reported here and never reach the general parser.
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
    return window_helpers::ErrorReportingApplication::run_reporting_errors([] {
#ifdef _WIN32
        // The remembered folders in the user's registry, the links through the Windows shell.
        platform::Win32Registry registry;
        QtCalculatorDialogs dialogs(nullptr, registry);
        platform::Win32Shell links;
#else
        platform::FileRegistry registry = platform::FileRegistry::from_environment();
        QtCalculatorDialogs dialogs(nullptr, registry);
        platform::DesktopShell links;
#endif
        // Declared last so that it is destroyed first, while the dialogs and links it was given
        // still exist.
        TForm1 form(dialogs, links);
        const QRect desktop = form.screen()->availableGeometry();
        // Puts the form's middle on the middle of the usable screen area. A form of 800 by 600 has
        // its centre at (399, 299); on an area of 1920 by 1040 at the origin, centre (959, 519),
        // it moves to (560, 220).
        form.move(desktop.center() - form.rect().center());
        form.show();
        return QApplication::exec();
    });
}
