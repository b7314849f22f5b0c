/*
 * Collects what the calculator's form shows into the document of the installation report. The form
 * gives positions for its lists, so these are turned back into the texts the user sees, through
 * the fixed tables here or the catalogue of the chosen scanner line. installation_report fills the
 * heading, has report_inputs build the input rows, and passes both on with the session's own
 * report. The form is only read.
 */
#include "calc_model/installation_report.h"

#include <array>
#include <span>
#include <string_view>

#include "calc/scanner_catalogue.h"
#include "calc/scanner_controls.h"
#include "calc_model/calculator_session.h"
#include "support/build_info.h"

namespace {

// The entries of the window's fixed lists, in their order.
constexpr std::array<std::string_view, 6> code_types = {
    "Code 128", "Code 93", "EAN / UPC", "Code 39", "Codabar", "Code 2/5-Interleaved"};
// The index is the list position, so position 5 is "2.5:1". Reordering either table would make the
// report name another choice than the window does.
constexpr std::array<std::string_view, 11> print_ratios = {"2:1",   "2.1:1", "2.2:1", "2.3:1",
                                                           "2.4:1", "2.5:1", "2.6:1", "2.7:1",
                                                           "2.8:1", "2.9:1", "3.0:1"};
constexpr int first_read_reliability = 2;  // the list runs from 2 to 20 reads
// Positions 0 to 18, which number_entry turns into 2 to 20.
constexpr int read_reliabilities = 19;

// The text a list shows at its position; none when it selects nothing.
std::string entry(std::span<const std::string_view> entries, int position) {
    // The sign is tested first, since a negative position cast to std::size_t would become a huge
    // index.
    if (position < 0 || position >= static_cast<int>(entries.size())) {
        return {};
    }
    return std::string(entries[static_cast<std::size_t>(position)]);
}

std::string number_entry(int first, int count, int position) {
    // For the read reliability, position 3 gives 2 + 3 = "5". A position outside the list gives an
    // empty text, as entry does.
    return position >= 0 && position < count ? std::to_string(first + position) : std::string();
}

// Builds the report's rows from the form's controls. It holds a reference, so the form has to
// outlive it.
class InputRows {
  public:
    explicit InputRows(const CalculatorControls& form) : form_(form) {}

    ReportInput edit(const char* label, CalculatorEdit edit, const char* unit) const {
        return {label, form_.edit_text(edit), unit};
    }
    ReportInput list(const char* label, CalculatorList list, std::string shown) const {
        // A list row also carries whether the list is enabled, which an edit row leaves at
        // ReportInput's default. The shown text comes from the caller, because the form knows only
        // the position.
        return {label, std::move(shown), "", form_.list_enabled(list)};
    }
    int position(CalculatorList list) const { return form_.list_position(list); }

  private:
    const CalculatorControls& form_;
};

ReportInputs report_inputs(const CalculatorControls& form) {
    const InputRows rows(form);
    // The line selects both the scanner type names and the mirror speeds, so all lookups below use
    // this one value.
    const int line = form.scanner_line();
    const int mirror_count = static_cast<int>(mirror_speeds(line).size());
    ReportInputs in;
    in.physical_values_caption = "Physical Values";
    // The rows enter the document in this order.
    in.physical_values = {
        {"scanner line", std::string(scanner_model_name(line)), ""},
        rows.edit("reading distance", CalculatorEdit::distance, "m"),
        rows.edit("transport speed", CalculatorEdit::speed, "m/s"),
        rows.list("code type", CalculatorList::code_type,
                  entry(code_types, rows.position(CalculatorList::code_type))),
        rows.edit("module width", CalculatorEdit::module, "mm"),
        rows.edit("barcode height", CalculatorEdit::barcode_height, "mm"),
        rows.edit("barcode length", CalculatorEdit::barcode_length, "mm"),
        rows.list("print ratio", CalculatorList::print_ratio,
                  entry(print_ratios, rows.position(CalculatorList::print_ratio))),
        rows.list("scanner type", CalculatorList::scanner_type,
                  entry(scanner_type_names(line), rows.position(CalculatorList::scanner_type))),
        rows.edit("scan frequency", CalculatorEdit::frequency, "Hz"),
        rows.list("read reliability", CalculatorList::read_reliability,
                  number_entry(first_read_reliability, read_reliabilities,
                               rows.position(CalculatorList::read_reliability))),
        {"low bar height optimization", form.low_bar_height_checked() ? "on" : "off", ""},
    };
    in.scanner_data_caption = "Scanner Data";
    // Position 0 means one scanner. With nothing selected the position is -1, so in_use is 0, the
    // entry below stays empty and no scanner rows are added.
    const int in_use = form.list_position(CalculatorList::scanner_number) + 1;
    in.scanner_number = rows.list("number of scanners", CalculatorList::scanner_number,
                                  number_entry(1, max_scanners, in_use - 1));
    in.orientation_label = "orientation";
    in.orientation_unit = "°";
    in.mirror_label = "oscillating mirror speed";
    in.mirror_unit = "°/s";
    // The second bound keeps k within the rows the form has, should the list's position ever
    // exceed max_scanners.
    for (int k = 0; k < in_use && k < max_scanners; ++k) {
        const int speed = form.list_position(mirror_list(k));
        // Scanner k takes its angle and mirror speed from the same row k. A speed position outside
        // the current line's list leaves the speed empty, while the scanner itself stays in the
        // report.
        in.scanners.push_back(
            {form.edit_text(orientation_edit(k)),
             speed >= 0 && speed < mirror_count
                 ? std::to_string(mirror_speeds(line)[static_cast<std::size_t>(speed)])
                 : std::string()});
    }
    return in;
}

}  // namespace

// The date is handed in as text, and nothing here reads a clock. The session's form and its report
// are taken in the same call, so inputs and results belong together only if the last run used the
// inputs now shown.
ReportDocument installation_report(const CalculatorSession& session, std::string date) {
    const CalculatorControls& form = session.form();
    const int line = form.scanner_line();
    ReportHeading heading;
    heading.scanner_line = std::string(scanner_model_name(line));
    heading.line_suffix = "n";
    heading.scanner_type =
        entry(scanner_type_names(line), form.list_position(CalculatorList::scanner_type));
    heading.date = std::move(date);
    heading.settings_path = session.settings_path();
    heading.settings_changed = session.settings_changed();
    heading.program = std::string("PYL Calculation Tool, version ") + product_version;
    heading.direction_label = "transport direction";
    return make_report_document(std::move(heading), report_inputs(form), session.report(true));
}
