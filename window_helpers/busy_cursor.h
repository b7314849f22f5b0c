#pragma once

#include <QApplication>
#include <QCursor>
#include <QWidget>

namespace window_helpers {

// Shows the hourglass while it lives, so that a handler that throws cannot leave it on.
class BusyCursor {
  public:
    BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Shows the busy cursor, the arrow with the hourglass, over one window while it lives: the
// window works in the background and still answers.
class WindowBusyCursor {
  public:
    explicit WindowBusyCursor(QWidget& window) : window_(window) {
        window_.setCursor(Qt::BusyCursor);
    }
    ~WindowBusyCursor() { window_.unsetCursor(); }
    WindowBusyCursor(const WindowBusyCursor&) = delete;
    WindowBusyCursor& operator=(const WindowBusyCursor&) = delete;

  private:
    QWidget& window_;
};

}  // namespace window_helpers
