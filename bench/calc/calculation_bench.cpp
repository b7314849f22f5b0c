/*
 * Times the calculation at two depths without a real window. The full run goes through
 * do_calculation, which reads its inputs from NullWindow and reports back to it; the other
 * benchmark calls the reading field calculation directly with fixed numbers.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>

#include "calc/calculation_driver.h"
#include "calc/reading_field_calc.h"

namespace {

// A window that supplies five scanners with oscillating mirrors and discards all output.
class NullWindow : public CalculatorWindow {
  public:
    std::string edit_text(CalculatorEdit edit) const override {
        // The enumerator's value is the index, so texts must keep the order of CalculatorEdit, and
        // positions that of CalculatorList.
        return texts[static_cast<std::size_t>(edit)];
    }
    int list_position(CalculatorList list) const override {
        return positions[static_cast<std::size_t>(list)];
    }
    bool low_bar_height_checked() const override { return true; }
    int scanner_line() const override { return 1; }
    void clear_status_messages() override {}
    void append_status_message(std::string_view line) override {
        // Keeps the compiler from dropping the work that produced the line.
        benchmark::DoNotOptimize(line.data());
    }
    void set_status_color(MessageColor) override {}
    void clear_output_messages() override {}
    void append_output_message(std::string_view line) override {
        benchmark::DoNotOptimize(line.data());
        ++output_lines;
    }
    void set_edit_color(CalculatorEdit, FieldColor) override {}
    void set_indicator(IndicatorColor) override {}
    void show_graph_page() override {}
    void visualize_calculated_data(const ScannerSetup&, const ReadingFieldResult& result) override {
        benchmark::DoNotOptimize(&result);
    }

    int output_lines = 0;

  private:
    std::array<std::string, calculator_edit_count> texts{"1000", "0.45", "1.0", "0.5", "20", "100",
                                                         "0",    "36",   "72",  "108", "144"};
    // code type, print ratio, reliability, type, number of scanners, five mirror lists
    std::array<int, 10> positions{0, 0, 2, 2, 4, 3, 6, 9, 12, 15};
};

void full_calculation_run(benchmark::State& state) {
    NullWindow window;
    do_calculation(window);
    // One untimed run checks that the inputs lead to a full report of 8 lines per possible
    // scanner; otherwise a run that stopped early would be timed as a fast one. The counter keeps
    // growing in the timed loop and is not checked again.
    if (window.output_lines != 8 * max_scanners) {
        state.SkipWithError("the run did not reach the report");
        return;
    }
    for (auto _ : state) {
        CalculationRecords records = do_calculation(window);
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(full_calculation_run)->Unit(benchmark::kMicrosecond);

void reading_field_only(benchmark::State& state) {
    ScannerSetup setup{5, {0, 36, 72, 108, 144}, {26, 36, 48, 63, 116}};
    // The hypotenuse of 0.45 and 0.24: sqrt(0.2025 + 0.0576) = 0.51. It is computed before the
    // loop and so stays out of the timing.
    const double beam_length = std::sqrt(0.45 * 0.45 + 0.24 * 0.24);
    for (auto _ : state) {
        // The calculator and the result are new in each pass, so no pass starts from the values of
        // the last; their construction is part of the measured time.
        CReadingFieldCalc calc(1000, 0.45, beam_length, 1.0, 0.5, 20, 2.0, 4, 0, 1, 1);
        ReadingFieldResult result;
        result.count = setup.count;
        calc.calculate_reading_field(setup, result);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(reading_field_only)->Unit(benchmark::kMicrosecond);

}  // namespace
