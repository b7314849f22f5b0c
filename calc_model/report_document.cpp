/*
 * Turns the outcome of a calculation run into the parts of a report. One path words the 360°
 * verdict: the read flags of each angle become ranges of unread angles, and these, with the
 * indicator's colour and the mismatch flag, choose the text and the caution. The other path
 * regroups the flat report lines into blocks and drops empty status lines. Nothing is kept between
 * calls, and the run's state is only read.
 */
#include "calc_model/report_document.h"

#include <filesystem>

namespace {

constexpr int full_circle = 360;
constexpr std::size_t listed_ranges = 8;  // more would not say more to the reader

// The index stops at max_scanners even when count is larger; with a count of zero no angle is
// read.
bool read_by_any(const ReadingFieldResult& result, int angle) {
    for (int k = 0; k < result.count && k < max_scanners; ++k) {
        if (result.read_flags[k][angle] != 0.0) {
            return true;
        }
    }
    return false;
}

std::string range_text(int from, int to) {
    const std::string first = std::to_string(from) + "°";
    return from == to ? first : first + " to " + std::to_string(to) + "°";
}

// The runs of label angles that no scanner reads, taken circularly, as "80° to 100°".
std::vector<std::string> unread_ranges(const ReadingFieldResult& result) {
    // Start the walk just after a read angle, so that no run is split at 0.
    int start = 0;
    while (start < full_circle && !read_by_any(result, start)) {
        ++start;
    }
    std::vector<std::string> ranges;
    // Without any read angle the walk below would open a run and never close it, and the empty
    // list would pass for a fully read circle.
    if (start == full_circle) {
        return {range_text(0, full_circle - 1)};
    }
    int from = -1;
    // The last step comes back to the start angle, which is read, so a run still open is closed
    // there. With 350 to 10 unread, start is 11 and step 360 yields "350° to 10°".
    for (int step = 1; step <= full_circle; ++step) {
        const int angle = (start + step) % full_circle;
        const bool read = read_by_any(result, angle);
        if (!read && from < 0) {
            from = angle;
        }
        if (read && from >= 0) {
            // The run ended one angle earlier; adding 360 first turns a read angle 0 into 359
            // instead of -1.
            ranges.push_back(range_text(from, (angle + full_circle - 1) % full_circle));
            from = -1;
        }
    }
    return ranges;
}

// Each scanner's lines, the empty line after each block left out.
std::vector<std::vector<std::string>> scanner_blocks(const std::vector<std::string>& report) {
    std::vector<std::vector<std::string>> blocks;
    bool in_block = false;
    for (const std::string& line : report) {
        if (line.empty()) {
            in_block = false;
            continue;
        }
        // A block is opened by its first line, so repeated or trailing empty lines add no empty
        // block.
        if (!in_block) {
            blocks.emplace_back();
            in_block = true;
        }
        blocks.back().push_back(line);
    }
    return blocks;
}

// What the indicator says about the run.
ReportVerdict indicator_verdict(const CalculatorReport& state) {
    // Tested before the colour, so a run without a report keeps the indicator's own colour and its
    // read flags are not consulted.
    if (state.report.empty()) {
        return {state.indicator,
                "360° reading: not calculated. The calculation stopped at an input error; see the "
                "status messages.",
                {}};
    }
    if (state.indicator == IndicatorColor::green) {
        return {IndicatorColor::green,
                "360° reading: yes. Every label angle is read, and the scanners' reading areas "
                "overlap.",
                {}};
    }
    const std::vector<std::string> ranges = unread_ranges(state.result);
    if (ranges.empty()) {
        return {IndicatorColor::red,
                "360° reading: no. Every label angle is read, but not every edge of a reading "
                "area is read by a second scanner.",
                {}};
    }
    std::string text = "360° reading: no. Label angles that no scanner reads: ";
    for (std::size_t i = 0; i < ranges.size() && i < listed_ranges; ++i) {
        text += (i > 0 ? ", " : "") + ranges[i];
    }
    // Nine ranges give eight and ", …"; eight end with a full stop.
    text += ranges.size() > listed_ranges ? ", …" : ".";
    return {IndicatorColor::red, text, {}};
}

}  // namespace

ReportVerdict report_verdict(const CalculatorReport& state) {
    ReportVerdict verdict = indicator_verdict(state);
    if (!state.report.empty() && state.distance_module_mismatch) {
        verdict.caution =
            "The reading distance and module width do not match the selected scanner type: this "
            "verdict assumes the nearest valid reading field.";
    }
    return verdict;
}

ReportDocument make_report_document(ReportHeading heading, ReportInputs inputs,
                                    const CalculatorReport& state) {
    ReportDocument document;
    // Must come before the heading is moved from. An empty path gives an empty name.
    document.settings_file = std::filesystem::path(heading.settings_path).filename().string();
    document.heading = std::move(heading);
    document.inputs = std::move(inputs);
    document.verdict = report_verdict(state);
    document.scanner_reports = scanner_blocks(state.report);
    for (const std::string& line : state.status_messages) {
        if (!line.empty()) {
            document.status_messages.push_back(line);
        }
    }
    document.status_color = state.status_color;
    return document;
}
