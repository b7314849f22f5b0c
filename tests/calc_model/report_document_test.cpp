/*
 * Checks how a CalculatorReport is turned into a verdict in words and into a ReportDocument. The
 * states are filled in by hand, so no calculation runs and each test sets just the flags,
 * indicator and report lines it needs. The verdict takes its colour from the indicator, and its
 * text names the angles for which no scanner has a read flag. The document carries that verdict
 * together with the status messages and the report split by scanner.
 */
#include <gtest/gtest.h>

#include "calc_model/report_document.h"

namespace {

// Two scanners in use; each reads the label at the angles given, as [from, to] runs.
CalculatorReport run_reading(std::initializer_list<std::pair<int, int>> first,
                             std::initializer_list<std::pair<int, int>> second) {
    CalculatorReport state;
    state.result.count = 2;
    int k = 0;
    for (const auto& runs : {first, second}) {
        for (const auto& [from, to] : runs) {
            // Both ends are included, so {10, 80} sets 71 flags; a run across 0 has to be given as
            // two, since j does not wrap.
            for (int j = from; j <= to; ++j) {
                state.result.read_flags[k][j] = 1.0;
            }
        }
        // Counts up after an empty list too, so that the second argument's runs land on scanner
        // index 1.
        ++k;
    }
    state.indicator = IndicatorColor::red;
    // Sets the case "nothing read" apart from "input error": both are red with no flag set, but a
    // state from here has two scanners and a report line.
    state.report = {"Corresponding data of scanner 1:", ""};
    return state;
}

}  // namespace

TEST(ReportVerdict, SaysWhatTheIndicatorMeans) {
    struct Case {
        const char* what;
        CalculatorReport state;
        IndicatorColor color;
        std::string text;
    };
    CalculatorReport green = run_reading({{0, 359}}, {});
    green.indicator = IndicatorColor::green;
    CalculatorReport stopped;  // an input error: red, no report, nothing read
    stopped.indicator = IndicatorColor::red;
    // In "gaps, one across 0" the angles 81 to 99, 350 to 359 and 0 to 9 are unread; the last two
    // runs meet at 0 and are told as one gap, 350° to 9°. With nothing read there is no edge to
    // start from, and the gap is 0° to 359°.
    const Case cases[] = {
        {"full circle", green, IndicatorColor::green,
         "360° reading: yes. Every label angle is read, and the scanners' reading areas overlap."},
        {"gaps, one across 0", run_reading({{10, 80}, {100, 200}}, {{200, 349}}),
         IndicatorColor::red,
         "360° reading: no. Label angles that no scanner reads: 81° to 99°, 350° to 9°."},
        {"one angle", run_reading({{0, 89}, {91, 359}}, {}), IndicatorColor::red,
         "360° reading: no. Label angles that no scanner reads: 90°."},
        {"all read, edges alone", run_reading({{0, 179}}, {{180, 359}}), IndicatorColor::red,
         "360° reading: no. Every label angle is read, but not every edge of a reading area is "
         "read by a second scanner."},
        {"nothing read", run_reading({}, {}), IndicatorColor::red,
         "360° reading: no. Label angles that no scanner reads: 0° to 359°."},
        {"input error", stopped, IndicatorColor::red,
         "360° reading: not calculated. The calculation stopped at an input error; see the status "
         "messages."},
    };
    for (const Case& c : cases) {
        const ReportVerdict verdict = report_verdict(c.state);
        EXPECT_EQ(verdict.color, c.color) << c.what;
        EXPECT_EQ(verdict.text, c.text) << c.what;
        // No case here sets distance_module_mismatch, so there is nothing to caution about.
        EXPECT_EQ(verdict.caution, "") << c.what;
    }
}

TEST(ReportVerdict, AMismatchOfDistanceAndModuleIsCautionedBelowTheIndicatorsVerdict) {
    CalculatorReport green = run_reading({{0, 359}}, {});
    green.indicator = IndicatorColor::green;
    green.distance_module_mismatch = true;
    const ReportVerdict verdict = report_verdict(green);
    // The indicator's colour and meaning stay; the caution says what they rest on.
    EXPECT_EQ(verdict.color, IndicatorColor::green);
    EXPECT_TRUE(verdict.text.starts_with("360° reading: yes.")) << verdict.text;
    EXPECT_EQ(verdict.caution,
              "The reading distance and module width do not match the selected scanner type: this "
              "verdict assumes the nearest valid reading field.");
}

TEST(ReportVerdict, ListsAtMostEightGaps) {
    // Read at every tenth angle only: 36 gaps.
    CalculatorReport state = run_reading({}, {});
    // The gaps are 1 to 9, 11 to 19 and so on up to 351 to 359; the text stops after the eighth,
    // 71° to 79°, and "…" stands for the other 28.
    for (int j = 0; j < 360; j += 10) {
        state.result.read_flags[0][j] = 1.0;
    }
    const std::string text = report_verdict(state).text;
    EXPECT_EQ(text,
              "360° reading: no. Label angles that no scanner reads: 1° to 9°, 11° to 19°, 21° to "
              "29°, 31° to 39°, 41° to 49°, 51° to 59°, 61° to 69°, 71° to 79°, …");
}

TEST(ReportDocument, SplitsTheReportByScannerAndLeavesOutEmptyStatusLines) {
    CalculatorReport state;
    state.indicator = IndicatorColor::green;
    state.status_messages = {"Start calculation!", "", "Note: one", "",
                             "Calculation successfully finished!"};
    state.status_color = MessageColor::fuchsia;
    // An empty string ends each scanner's lines; it separates the groups and appears in neither of
    // them.
    state.report = {"Corresponding data of scanner 1:", "    covered area:", "",
                    "Corresponding data of scanner 2:", "    reading area:", ""};
    ReportHeading heading;
    heading.settings_path = "/plant/line 3/conveyor.txt";
    const ReportDocument document = make_report_document(heading, {}, state);
    EXPECT_EQ(document.settings_file, "conveyor.txt");
    EXPECT_EQ(document.scanner_reports,
              (std::vector<std::vector<std::string>>{
                  {"Corresponding data of scanner 1:", "    covered area:"},
                  {"Corresponding data of scanner 2:", "    reading area:"}}));
    EXPECT_EQ(document.status_messages,
              (std::vector<std::string>{"Start calculation!", "Note: one",
                                        "Calculation successfully finished!"}));
    EXPECT_EQ(document.status_color, MessageColor::fuchsia);
    EXPECT_EQ(document.verdict.color, IndicatorColor::green);

    heading.settings_path.clear();
    EXPECT_EQ(make_report_document(heading, {}, state).settings_file, "");
}
