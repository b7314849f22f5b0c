#pragma once

#include <QApplication>
#include <exception>
#include <functional>

#include "window_helpers/display_failure_exit.h"

namespace window_helpers {

// The application object of every window program: an error escaping an event handler is shown
// in a message box and the program goes on. Where no display can be opened, the program says so
// on standard error and ends with status 1.
class ErrorReportingApplication : private DisplayFailureExit, public QApplication {
  public:
    ErrorReportingApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the error in the same message box; for errors caught outside the event loop, such
    // as one while the first windows are built.
    static void report(std::exception_ptr error);

    // Runs the program's start (building its windows and running the message loop) and returns
    // its result; an error escaping it is shown in the message box, and the result is then 1.
    static int run_reporting_errors(const std::function<int()>& start);
};

}  // namespace window_helpers
