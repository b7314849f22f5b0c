// A whole process from its start to the first painted frame of its window, for farm-bench:
//   bench_calc_ui_first_frame calculator   the calculator window, as pyl_calculation_tool opens it
//   bench_calc_ui_first_frame empty        an empty QWidget of the same size, the yardstick
// The process ends as soon as the window's first paint has been handled and flushed.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <iostream>
#include <memory>

#include "bench/calc_ui/no_dialogs.h"
#include "calc_ui/reading_field_form.h"
#include "tests/fakes/recording_shell.h"

namespace {

// Quits the application once a widget of the window has painted for the first time: the
// window's first frame, flushed to the screen before the quit is handled.
class FirstPaint : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    const bool calculator = argc == 2 && std::strcmp(argv[1], "calculator") == 0;
    if (!calculator && !(argc == 2 && std::strcmp(argv[1], "empty") == 0)) {
        std::cerr << "usage: bench_calc_ui_first_frame calculator|empty\n";
        return 1;
    }
    QApplication application(argc, argv);
    NoDialogs dialogs;
    platform::RecordingShell links;
    std::unique_ptr<QWidget> window;
    if (calculator) {
        window = std::make_unique<TForm1>(dialogs, links);
    } else {
        window = std::make_unique<QWidget>();
        window->resize(770, 745);
    }
    FirstPaint first_paint;
    application.installEventFilter(&first_paint);
    window->show();
    return QApplication::exec();
}
