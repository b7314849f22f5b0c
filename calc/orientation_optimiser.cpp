#include "calc/orientation_optimiser.h"

#include <algorithm>

#include "calc/calculation_driver.h"
#include "calc/input_snapshot.h"
#include "calc/number_readers.h"
#include "calc/scanner_controls.h"
#include "calc/slot_readings.h"

namespace {

// The label angles the slots at these orientations read.
LabelAngleSet read_angles(std::span<const SlotReadings> slots,
                          const std::vector<int>& orientations) {
    LabelAngleSet read;
    for (std::size_t s = 0; s < orientations.size(); ++s) {
        read |= slots[s].reads[static_cast<std::size_t>(orientations[s])];
    }
    return read;
}

// The whole-degree orientations in the window's first `scanners` orientation edits; -1 for
// an edit that holds no orientation the calculation takes.
std::vector<int> current_orientations(const CalculatorWindow& inputs, int scanners) {
    std::vector<int> orientations;
    for (int k = 0; k < scanners; ++k) {
        double value = 0;
        int ok = 0;
        get_angle_edit_content(inputs.edit_text(orientation_edit(k)), value, ok);
        const bool taken = ok == 1 && value >= 0 && value < scan_line_orientations;
        orientations.push_back(taken ? static_cast<int>(value) : -1);
    }
    return orientations;
}

// A run of the inputs with `scanners` scanners, for the readings of its slots.
CalculationRecords run_with_scanners(InputSnapshot& snapshot, int scanners) {
    snapshot.set_scanners(std::vector<int>(static_cast<std::size_t>(scanners), 0));
    return do_calculation(snapshot);
}

// A reading field computed from a distance and module width that do not match the scanner
// type is only the nearest valid one: nothing proposed from it would hold.
bool usable(const CalculationRecords& run) {
    return run.calculated && run.matched;
}

// The run's lines that say which check failed.
std::vector<std::string> error_messages(const InputSnapshot& snapshot) {
    std::vector<std::string> errors;
    for (const std::string& line : snapshot.status_messages()) {
        if (line.starts_with("Error: ")) {
            errors.push_back(line);
        }
    }
    return errors;
}

}  // namespace

std::vector<int> two_scanner_tolerance_map(const CalculatorWindow& inputs) {
    InputSnapshot snapshot(inputs);
    const CalculationRecords run = run_with_scanners(snapshot, 2);
    if (!usable(run)) {
        return {};
    }
    return pair_tolerances(slot_readings(run, 2));
}

const char* outcome_name(OrientationProposal::Outcome outcome) {
    switch (outcome) {
        case OrientationProposal::Outcome::green:
            return "green";
        case OrientationProposal::Outcome::nothing_green:
            return "nothing green";
        case OrientationProposal::Outcome::input_error:
            return "input error";
        case OrientationProposal::Outcome::unconfirmed:
            return "unconfirmed";
        case OrientationProposal::Outcome::cancelled:
            break;
    }
    return "cancelled";
}

OrientationProposal propose_orientations(const CalculatorWindow& inputs, int max_scanners,
                                         const SearchControl& control) {
    OrientationProposal proposal;
    const int most = std::clamp(max_scanners, 1, ::max_scanners);
    InputSnapshot snapshot(inputs);
    const CalculationRecords run = run_with_scanners(snapshot, most);
    if (!usable(run)) {
        proposal.outcome = OrientationProposal::Outcome::input_error;
        proposal.messages = error_messages(snapshot);
        return proposal;
    }
    // One set of threads for the whole proposal, each started at most once.
    SearchWorkers workers(control.threads, control.share);
    const std::vector<SlotReadings> slots = slot_readings(run, most, workers);
    const std::vector<int> current = current_orientations(inputs, most);

    for (int n = 1; n <= most; ++n) {
        SearchControl pass = control;
        if (control.progress) {
            pass.progress = [&control, n, most](double done) {
                control.progress((n - 1 + done) / most);
            };
        }
        const ToleranceSearch search = search_widest_tolerance(
            std::span(slots).first(static_cast<std::size_t>(n)),
            std::span(current).first(static_cast<std::size_t>(n)), pass, workers);
        proposal.threads = search.threads;
        if (search.cancelled) {
            return proposal;
        }
        proposal.tried = n;
        if (search.found) {
            proposal.outcome = OrientationProposal::Outcome::green;
            proposal.scanners = n;
            proposal.orientations = search.orientations;
            proposal.tolerance = search.tolerance;
            proposal.covered = circle_label_angles;
            // The answer must be what an ordinary run shows.
            InputSnapshot check(inputs);
            check.set_scanners(proposal.orientations);
            do_calculation(check);
            if (check.indicator() != IndicatorColor::green) {
                proposal.outcome = OrientationProposal::Outcome::unconfirmed;
            }
            return proposal;
        }
    }

    // The best coverage of all the scanners tried, then the fewest scanners that read as
    // much; each scanner keeps its row, so only the last ones can be left out.
    CoverageSearch coverage = search_best_coverage(slots, control, workers);
    for (int n = 1; n < most && !coverage.cancelled; ++n) {
        const CoverageSearch fewer = search_best_coverage(
            std::span(slots).first(static_cast<std::size_t>(n)), control, workers);
        if (fewer.cancelled || fewer.covered >= coverage.covered) {
            coverage = fewer;
            break;
        }
    }
    proposal.threads = workers.most_working();
    if (coverage.cancelled) {
        return proposal;
    }
    proposal.outcome = OrientationProposal::Outcome::nothing_green;
    proposal.scanners = static_cast<int>(coverage.orientations.size());
    proposal.orientations = coverage.orientations;
    proposal.covered = coverage.covered;
    const LabelAngleSet read = read_angles(slots, coverage.orientations);
    for (int j = 0; j < circle_label_angles; ++j) {
        if (!read.test(j)) {
            proposal.unread.push_back(j);
        }
    }
    return proposal;
}
