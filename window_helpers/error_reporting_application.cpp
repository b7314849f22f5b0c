/*
 * Turns exceptions from event handlers and from the program's start into one message box, both by
 * way of report, so that they do not unwind through Qt's event loop.
 */
#include "window_helpers/error_reporting_application.h"

#include "window_helpers/design_font.h"
#include "window_helpers/plain_error_box.h"

namespace window_helpers {

// The display check comes first among the bases, so it watches while QApplication connects.
ErrorReportingApplication::ErrorReportingApplication(int& argc, char** argv)
    : DisplayFailureExit(argc > 0 ? argv[0] : nullptr), QApplication(argc, argv) {
    // QApplication has connected by now, so the held messages can go out and the earlier handler
    // take over again.
    display_opened();
    use_design_font_substitutes();
}

bool ErrorReportingApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        report(std::current_exception());
    }
    return false;
}

void ErrorReportingApplication::report(std::exception_ptr error) {
    QString text = QStringLiteral("Unknown error");
    try {
        // Rethrowing gives access to the exception behind the pointer; one not derived from
        // std::exception keeps the text "Unknown error".
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        text = QString::fromUtf8(caught.what());
    } catch (...) {
    }
    show_plain_error_box(activeWindow(), applicationName(), text);
}

int ErrorReportingApplication::run_reporting_errors(const std::function<int()>& start) {
    try {
        return start();
    } catch (...) {
        report(std::current_exception());
    }
    return 1;
}

}  // namespace window_helpers
