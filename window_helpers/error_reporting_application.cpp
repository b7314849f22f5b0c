#include "window_helpers/error_reporting_application.h"

#include "window_helpers/plain_error_box.h"

namespace window_helpers {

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
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        text = QString::fromUtf8(caught.what());
    } catch (...) {
    }
    show_plain_error_box(activeWindow(), applicationName(), text);
}

}  // namespace window_helpers
