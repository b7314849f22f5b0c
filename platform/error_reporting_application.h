#pragma once

#include <QApplication>

namespace platform {

// The application object of every window program: an error escaping an event handler is shown
// in a message box and the program goes on.
class ErrorReportingApplication : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform
