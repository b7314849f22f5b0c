#pragma once

#include <QApplication>
#include <exception>

namespace window_helpers {

// The application object of every window program: an error escaping an event handler is shown
// in a message box and the program goes on.
class ErrorReportingApplication : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the error in the same message box; for errors caught outside the event loop, such
    // as one while the first windows are built.
    static void report(std::exception_ptr error);
};

}  // namespace window_helpers
