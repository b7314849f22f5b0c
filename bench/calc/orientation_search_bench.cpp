// Times the orientation search on settings files whose fewest green scanners are 2 ... 5,
// single-threaded and then on up to all cores (each line says on how many threads its passes
// ran at most), and prints the figures: the whole proposal (the
// flags, every number of scanners up to the fewest, the check run) and the search for the
// fewest number alone; and the best coverage of three and five scanners that cannot be green. The
// files are loaded into the calculator window (offscreen) as Load Settings does.
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "calc/calculation_driver.h"
#include "calc/input_snapshot.h"
#include "calc/orientation_optimiser.h"
#include "calc/slot_readings.h"
#include "calc_ui/qt_calculator_dialogs.h"
#include "calc_ui/reading_field_form.h"
#include "tests/fakes/memory_registry.h"
#include "tests/fakes/recording_shell.h"

namespace {

// Seconds per call of f, over as many calls as fit in about a quarter of a second (at least
// one).
template <typename F>
double seconds_per_call(F&& f) {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    int calls = 0;
    do {
        f();
        ++calls;
    } while (clock::now() - start < std::chrono::milliseconds(250));
    return std::chrono::duration<double>(clock::now() - start).count() / calls;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::MemoryRegistry registry;
    QtCalculatorDialogs dialogs(nullptr, registry);  // never shown: the bench asks for no file
    platform::RecordingShell links;
    const std::string folder = VANDOR_BENCH_INPUTS;
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    TForm1 form(dialogs, links);
    if (!form.session().load_settings_file(folder + "/fewest_two.txt").valid) {
        std::fprintf(stderr, "cannot load %s/fewest_two.txt\n", folder.c_str());
        return 1;
    }
    InputSnapshot snapshot(form);
    const CalculationRecords run = do_calculation(snapshot);
    std::printf("flags of one slot, 180 orientations: %.2f ms\n",
                1e3 * seconds_per_call([&] { slot_readings(run, 1); }));
    const std::vector<SlotReadings> pair = slot_readings(run, 2);
    std::printf("tolerance of all 32400 pairs of two slots: %.2f ms\n",
                1e3 * seconds_per_call([&] { pair_tolerances(pair); }));
    for (const int threads : {1, cores}) {
        SearchControl control;
        control.threads = threads;
        ToleranceSearch search;
        const double seconds =
            seconds_per_call([&] { search = search_widest_tolerance(pair, {}, control); });
        std::printf("widest tolerance for two slots, %d thread(s): %.2f ms, ran on %d\n", threads,
                    1e3 * seconds, search.threads);
    }

    // The best coverage where nothing is green, single-threaded.
    const std::pair<const char*, int> hopeless[] = {
        {"nothing_green_three", 3}, {"nothing_green", 5}, {"nothing_green_five", 5}};
    for (const auto& [name, scanners] : hopeless) {
        const std::string path = folder + "/" + name + ".txt";
        if (!form.session().load_settings_file(path).valid) {
            std::fprintf(stderr, "cannot load %s\n", path.c_str());
            return 1;
        }
        InputSnapshot inputs(form);
        inputs.set_scanners(std::vector<int>(static_cast<std::size_t>(scanners), 0));
        const std::vector<SlotReadings> file_slots =
            slot_readings(do_calculation(inputs), scanners);
        if (search_widest_tolerance(file_slots, {}, {}).found) {
            std::fprintf(stderr, "%s: %d scanners can be green\n", name, scanners);
            return 1;
        }
        CoverageSearch coverage;
        const double seconds =
            seconds_per_call([&] { coverage = search_best_coverage(file_slots, {}); });
        std::printf("%-19s best coverage of %d scanners, 1 thread: %8.2f ms  %d of 360\n", name,
                    scanners, 1e3 * seconds, coverage.covered);
    }

    for (const char* name : {"fewest_two", "fewest_three", "fewest_four", "fewest_five",
                             "nothing_green", "nothing_green_five"}) {
        const std::string path = folder + "/" + name + ".txt";
        if (!form.session().load_settings_file(path).valid) {
            std::fprintf(stderr, "cannot load %s\n", path.c_str());
            return 1;
        }
        for (const int threads : {1, cores}) {
            SearchControl control;
            control.threads = threads;
            OrientationProposal proposal;
            const double seconds =
                seconds_per_call([&] { proposal = propose_orientations(form, 5, control); });
            std::printf(
                "%-13s %2d thread(s): %8.2f ms, ran on %2d  %s, %d scanners, tolerance %d,"
                " orientations",
                name, threads, 1e3 * seconds, proposal.threads, outcome_name(proposal.outcome),
                proposal.scanners, proposal.tolerance);
            for (const int o : proposal.orientations) {
                std::printf(" %d", o);
            }
            std::printf("\n");
            // The search with exactly the proposed number of scanners alone.
            if (proposal.outcome == OrientationProposal::Outcome::green) {
                InputSnapshot inputs(form);
                inputs.set_scanners(proposal.orientations);
                const std::vector<SlotReadings> readings =
                    slot_readings(do_calculation(inputs), proposal.scanners);
                ToleranceSearch search;
                const double alone = seconds_per_call(
                    [&] { search = search_widest_tolerance(readings, {}, control); });
                std::printf(
                    "%-13s %2d thread(s): %8.2f ms, ran on %2d  the search for %d scanners alone\n",
                    name, threads, 1e3 * alone, search.threads, proposal.scanners);
            }
        }
    }
    return 0;
}
