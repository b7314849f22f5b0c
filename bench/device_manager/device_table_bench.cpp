// The device table with 1000 scanners: zenk_simulator on loopback answers as 1000 scanners from
// 127.0.1.1 onwards, found through the one adapter 127.0.0.1. Runs offscreen.
//
// Refill: the rows rebuilt from the 1000 records, laid out and drawn as the event loop does
//   after a refresh (the table at its designed size). Counter paints: paints of the rows per
//   refill. Should stay under 20 ms.
// RefreshBeyondWait: a whole refresh (discovery and refill) less the discovery's final 500 ms
//   wait, which no work fills. Counter devices: rows listed.
// RepaintScreenful: one synchronous repaint of the table with the window as large as a
//   1280 x 1024 screen. Counter rows: rows painted. Should stay under 16 ms.
// SortAndRepaint/column: a header click's work, the 1000 rows listed by the column (2 serial
//   number, 4 IP address), each time the other way, then laid out and the screenful drawn as
//   the event loop does. Counter paints: paints of the rows per click. Should stay under 16 ms.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QListWidget>
#include <chrono>
#include <memory>

#include "device_manager/main_unit.h"
#include "tests/device_manager/program_parts.h"
#include "tests/fakes/fake_usb_devices.h"
#include "tests/fakes/fixed_network_adapters.h"
#include "tests/fakes/memory_internet_settings.h"
#include "tests/fakes/memory_registry.h"
#include "tests/fakes/recording_shell.h"
#include "tests/network/simulator_process.h"
#include "tests/support/gui_application.h"
#include "tests/support/paint_counter.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs the event loop until the window's discovery, which runs beside it, has ended.
void wait_for_discovery(TMainForm& window) {
    while (window.discovering()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// The device table after a discovery of 1000 simulated scanners.
class ThousandScanners {
  public:
    ThousandScanners()
        : simulator_({"--count", "1000", "--source-base", "127.0.1.1"}),
          adapters_({{"Loopback", "127.0.0.1", "255.255.255.0"}}),
          services_{adapters_, usb_, shell_, internet_, registry_, {simulator_.port()}} {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        test_application();
        parts_ = std::make_unique<ProgramParts>(services_, message_boxes_, save_list_dialog_);
        window = std::make_unique<TMainForm>(CommandLineOptions{}, services_, parts_->catalogue,
                                             parts_->forms);
        table = window->findChild<QListWidget*>("table_");
        wait_for_discovery(*window);
        window->show();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TMainForm> window;
    QListWidget* table = nullptr;

  private:
    SimulatorProcess simulator_;
    platform::FixedNetworkAdapters adapters_;
    platform::FakeUsbDevices usb_;
    platform::RecordingShell shell_;
    platform::MemoryInternetSettings internet_;
    platform::MemoryRegistry registry_;
    DeviceManagerServices services_;
    QtMessageBoxes message_boxes_;
    QtSaveListDialog save_list_dialog_;
    std::unique_ptr<ProgramParts> parts_;
};

ThousandScanners& scanners() {
    static ThousandScanners* shared = new ThousandScanners;
    return *shared;
}

void Refill(benchmark::State& state) {
    ThousandScanners& table = scanners();
    table.window->resize(422, 173);
    QCoreApplication::processEvents();
    PaintCounter counter;
    table.table->viewport()->installEventFilter(&counter);
    for (auto _ : state) {
        table.window->fill_device_table();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = table.table->count();
    state.counters["paints"] =
        benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(Refill)->Unit(benchmark::kMillisecond)->UseRealTime();

void RefreshBeyondWait(benchmark::State& state) {
    ThousandScanners& table = scanners();
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        table.window->refresh_device_table();
        wait_for_discovery(*table.window);
        QCoreApplication::processEvents();
        const std::chrono::duration<double> run = Clock::now() - start;
        state.SetIterationTime(run.count() - 0.5);
    }
    state.counters["devices"] = table.table->count();
}
BENCHMARK(RefreshBeyondWait)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

void RepaintScreenful(benchmark::State& state) {
    ThousandScanners& table = scanners();
    table.window->resize(1280, 1024);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        table.table->viewport()->repaint();
    }
    state.counters["rows"] = table.table->viewport()->height() / 16 + 1;
}
BENCHMARK(RepaintScreenful)->Unit(benchmark::kMillisecond)->UseRealTime();

void SortAndRepaint(benchmark::State& state) {
    ThousandScanners& table = scanners();
    table.window->resize(1280, 1024);
    QCoreApplication::processEvents();
    PaintCounter counter;
    table.table->viewport()->installEventFilter(&counter);
    bool descending = false;
    for (auto _ : state) {
        descending = !descending;
        table.window->sort_device_table({static_cast<int>(state.range(0)), descending});
        QCoreApplication::processEvents();
    }
    table.table->viewport()->removeEventFilter(&counter);
    state.counters["rows"] = table.table->count();
    state.counters["paints"] =
        benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(SortAndRepaint)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
