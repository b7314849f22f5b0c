#pragma once

#include <string>
#include <vector>

#include "calc/calculator_window.h"
#include "calc_model/calculator_report.h"

// The installation report an integrator hands on: what the calculator window shows, put
// together as a document. Texts are UTF-8, as the window shows them.

// One input: its label, its value as typed or as the list shows it, and its unit (empty
// for a list).
struct ReportInput {
    std::string label;
    std::string value;
    std::string unit;
    bool used = true;  // false for a list the window shows disabled
};

// One scanner in use.
struct ReportScanner {
    std::string orientation;   // as typed
    std::string mirror_speed;  // as the list shows it
};

// The inputs in the window's order, with the window's own captions.
struct ReportInputs {
    std::string physical_values_caption;  // the tab captions
    std::vector<ReportInput> physical_values;
    std::string scanner_data_caption;
    ReportInput scanner_number;
    std::string orientation_label, orientation_unit;
    std::string mirror_label, mirror_unit;
    std::vector<ReportScanner> scanners;  // those in use
};

// What names the installation at the top of the document.
struct ReportHeading {
    std::string scanner_line;       // "VRX 410"
    std::string line_suffix;        // "n", shown after the line's name
    std::string scanner_type;       // "F-Type"
    std::string date;               // "2026-12-31"
    std::string settings_path;      // the settings file loaded or saved last; empty when none
    bool settings_changed = false;  // the inputs differ from what that file holds
    std::string program;            // "PYL Calculation Tool 3.0.0"
    std::string direction_label;    // the chart's "transport direction"
};

// The 360 degree verdict: the indicator's colour as the window shows it and what it means
// for this run, and below it, in red, what the verdict does not stand for; empty when nothing.
struct ReportVerdict {
    IndicatorColor color = IndicatorColor::white;
    std::string text;
    std::string caution;
};

struct ReportDocument {
    ReportHeading heading;
    std::string settings_file;  // the file name alone
    ReportInputs inputs;
    ReportVerdict verdict;
    std::vector<std::vector<std::string>> scanner_reports;  // each scanner's report lines
    std::vector<std::string> status_messages;               // the run's lines, empty ones left out
    MessageColor status_color = MessageColor::window_text;
};

// The verdict of a run: green when every label angle is read with overlapping reading areas;
// red names the label angles no scanner reads, when there are any; a run that stopped at an
// input error (no report) was not calculated. A run whose distance and module width do not
// match the scanner type is cautioned that the verdict holds for the nearest valid reading
// field only.
ReportVerdict report_verdict(const CalculatorReport& state);

ReportDocument make_report_document(ReportHeading heading, ReportInputs inputs,
                                    const CalculatorReport& state);
