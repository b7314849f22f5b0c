#include "window_helpers/error_reporting_application.h"

#include <QMessageBox>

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
    QMessageBox::critical(activeWindow(), applicationName(), text);
}

}  // namespace window_helpers
