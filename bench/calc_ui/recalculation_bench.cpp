// A full recalculation through the real calculator window, chart included, on Qt's
// offscreen platform. Run with --benchmark_repetitions=N to see the median.
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>

#include "bench/calc_ui/no_dialogs.h"
#include "calc_ui/reading_field_form.h"
#include "tests/fakes/recording_shell.h"
#include "tests/support/gui_application.h"

namespace {

// The one application object, on Qt's offscreen platform.
void offscreen_application() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    test_application();
}

// The window as it opens: defaults, two scanners, shown.
struct Window {
    NoDialogs dialogs;
    platform::RecordingShell links;
    TForm1 form{dialogs, links};
    Window() {
        form.show();
        QApplication::processEvents();
    }
};

// One run: the driver, the chart's new series, and the pending events that lay them out.
void BM_RecalculationWithChartUpdate(benchmark::State& state) {
    offscreen_application();
    Window window;
    for (auto _ : state) {
        window.form.calculation_button_Click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RecalculationWithChartUpdate)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same, and the chart painted as the screen shows it.
void BM_RecalculationAndChartPaint(benchmark::State& state) {
    offscreen_application();
    Window window;
    auto* chart = window.form.findChild<QWidget*>("graph_");
    QImage image(chart->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        window.form.calculation_button_Click();
        QApplication::processEvents();
        QPainter painter(&image);
        chart->render(&painter);
    }
}
BENCHMARK(BM_RecalculationAndChartPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
