#pragma once

#include <QApplication>
#include <QCursor>

namespace window_helpers {

// Shows the hourglass while it lives, so that a handler that throws cannot leave it on.
class BusyCursor {
  public:
    BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace window_helpers
