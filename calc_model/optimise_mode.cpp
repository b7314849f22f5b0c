/*
 * Runs the optimiser from settings file to exit status without a window. A session on a plain form
 * loads the settings, the search reads them from that form, and the proposal goes to standard
 * output. The tolerance map is computed before the proposal is applied to the form, and the map
 * file is written last. Notes and errors go to standard error, so with --json standard output
 * holds only the object.
 */
#include "calc_model/optimise_mode.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <system_error>
#include <thread>

#include "calc/orientation_optimiser.h"
#include "calc_model/calculator_session.h"
#include "calc_model/plain_calculator_form.h"
#include "calc_model/proposal_text.h"
#include "calc_model/settings_file.h"

namespace {

constexpr const char* program = "pyl_calculation_tool";
constexpr int refused_status = 2;
constexpr int not_written_status = 3;
constexpr int nothing_green_status = 4;

int status_of(OrientationProposal::Outcome outcome) {
    return outcome == OrientationProposal::Outcome::green ? 0 : nothing_green_status;
}

}  // namespace

// Once the file is loaded, a failure to write one output does not stop the others; it only changes
// the status. write_map is called only for a map that can be shown and must then hold a function.
int run_optimise(const OptimiseCommand& command, const ToleranceMapWriter& write_map) {
    PlainCalculatorForm form;
    CalculatorSession session(form);
    // The defaults have to be in place before the file is loaded over them.
    session.start();
    const SettingsReading reading = session.load_settings_file(command.settings_file);
    if (!reading.valid) {
        std::cerr << program << ": " << command.settings_file << ": " << reading.detail << "\n";
        return refused_status;
    }

    SearchControl control;
    // hardware_concurrency may return 0 when the number is unknown; the search then gets one
    // thread.
    control.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const OrientationProposal proposal = propose_orientations(form, command.max_scanners, control);
    // The flush makes a failed write show in the stream's state before the status is chosen.
    std::cout << (command.json ? proposal_json(proposal) : proposal_text(proposal)) << std::flush;
    int status = static_cast<bool>(std::cout) ? status_of(proposal.outcome) : not_written_status;
    if (!std::cout) {
        std::cerr << program << ": cannot write the proposal\n";
    }
    const bool green = proposal.outcome == OrientationProposal::Outcome::green;
    // The map is of the file's settings, before the proposal is applied for --write.
    const bool map_shown = green && proposal.scanners == 2;
    std::vector<int> tolerances;
    if (!command.map_file.empty() && map_shown) {
        tolerances = two_scanner_tolerance_map(form);
    }

    if (!command.write_file.empty()) {
        // The status needs no change here: without a green proposal it is already 4, or 3 when the
        // output failed.
        if (!green) {
            std::cerr << program << ": no green proposal, so " << command.write_file
                      << " is not written\n";
        } else {
            session.apply_orientation_proposal(proposal);
            std::error_code error;
            if (!session.save_settings_file(command.write_file, error)) {
                std::cerr << program << ": cannot write " << command.write_file << ": "
                          << error.message() << "\n";
                status = not_written_status;
            }
        }
    }

    if (!command.map_file.empty()) {
        if (!map_shown) {
            std::cerr << program << ": the map shows a proposal of two scanners, so "
                      << command.map_file << " is not written\n";
            // The larger status wins: 4 for nothing green stays 4, while a green proposal of three
            // scanners goes from 0 to 3.
            status = std::max(status, not_written_status);
        } else if (std::error_code error;
                   !write_map(tolerances, proposal, command.map_file, error)) {
            std::cerr << program << ": cannot write " << command.map_file << ": " << error.message()
                      << "\n";
            status = not_written_status;
        }
    }
    return status;
}
