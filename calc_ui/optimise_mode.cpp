/*
 * Loads a settings file into a form it never shows, searches orientations for it and prints the
 * proposal to standard output, with complaints going to standard error. The form supplies the
 * inputs of the search, the basis of the saved settings and the data of the map, so it lives
 * through the whole run. The two optional files come after the printing and independently of each
 * other: a failure with one is kept in status and does not stop the other.
 */
#include "calc_ui/optimise_mode.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <iostream>
#include <string>
#include <system_error>
#include <thread>

#include "calc/orientation_optimiser.h"
#include "calc_ui/drawn_file.h"
#include "calc_ui/proposal_text.h"
#include "calc_ui/reading_field_form.h"
#include "calc_ui/settings_file.h"

namespace {

constexpr const char* program = "pyl_calculation_tool";
constexpr int refused_status = 2;
constexpr int not_written_status = 3;
constexpr int nothing_green_status = 4;

// The pairs of two scanners' orientations, the proposal marked.
QImage tolerance_map(const std::vector<int>& tolerances, const OrientationProposal& proposal) {
    // The first scanner's orientation runs along x and the second's along y, one pixel per pair.
    // The tolerances must hold a full square of entries, the second orientation varying fastest.
    QImage image(scan_line_orientations, scan_line_orientations, QImage::Format_RGB32);
    image.fill(Qt::white);
    // At least 1, because the shade below divides by it and the widest tolerance may be 0. Pairs
    // with a negative tolerance stay white.
    const int widest = std::max(1, *std::max_element(tolerances.begin(), tolerances.end()));
    for (int first = 0; first < scan_line_orientations; ++first) {
        for (int second = 0; second < scan_line_orientations; ++second) {
            const int k =
                tolerances[static_cast<std::size_t>(first * scan_line_orientations + second)];
            if (k >= 0) {
                // From a light green at tolerance 0 to a dark green at the widest.
                const int shade = 200 - 130 * k / widest;
                // Tolerance 0 has shade 200 and the colour (100, 240, 100); the widest has shade
                // 70 and (35, 110, 35). With a widest of 4, tolerance 1 gives 200 - 32 = 168.
                image.setPixelColor(first, second, QColor(shade / 2, shade + 40, shade / 2));
            }
        }
    }
    const int x = proposal.orientations[0];
    const int y = proposal.orientations[1];
    const int k = proposal.tolerance;
    // Draws a square frame one pixel outside the tolerance, so the green inside stays visible. For
    // tolerance 3 the sides lie 4 pixels from the proposal and enclose 7 by 7 pixels.
    for (int d = -k - 1; d <= k + 1; ++d) {
        for (const auto& [px, py] : {std::pair{x + d, y - k - 1}, std::pair{x + d, y + k + 1},
                                     std::pair{x - k - 1, y + d}, std::pair{x + k + 1, y + d}}) {
            // Near an edge of the map the frame is cut off, not carried over to the opposite side.
            if (image.valid(px, py)) {
                image.setPixelColor(px, py, Qt::red);
            }
        }
    }
    image.setPixelColor(x, y, Qt::red);
    return image;
}

bool save_png(const QImage& image, const std::string& path, std::error_code& error) {
    return write_drawn_file(
        path, [&image](QIODevice& file) { return image.save(&file, "PNG"); }, error);
}

int status_of(OrientationProposal::Outcome outcome) {
    return outcome == OrientationProposal::Outcome::green ? 0 : nothing_green_status;
}

}  // namespace

int run_optimise(const OptimiseCommand& command, CalculatorDialogs& dialogs,
                 platform::Shell& links) {
    TForm1 form(dialogs, links);
    const SettingsReading reading = form.load_settings_file(command.settings_file);
    if (!reading.valid) {
        std::cerr << program << ": " << command.settings_file << ": " << reading.detail << "\n";
        return refused_status;
    }

    SearchControl control;
    // hardware_concurrency() may return 0 when the number is unknown; the search then gets one
    // thread.
    control.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const OrientationProposal proposal = propose_orientations(form, command.max_scanners, control);
    std::cout << (command.json ? proposal_json(proposal) : proposal_text(proposal)) << std::flush;
    // The flush above forces the text out, so a failed write already shows in the stream's state
    // and takes precedence over the outcome's status.
    int status = static_cast<bool>(std::cout) ? status_of(proposal.outcome) : not_written_status;
    if (!std::cout) {
        std::cerr << program << ": cannot write the proposal\n";
    }
    const bool green = proposal.outcome == OrientationProposal::Outcome::green;

    if (!command.write_file.empty()) {
        if (!green) {
            std::cerr << program << ": nothing green, so " << command.write_file
                      << " is not written\n";
        } else {
            SettingsToSave settings = form.shown_settings();
            // The setting counts from zero: a proposal of three scanners is stored as 2.
            // Orientations beyond the proposal's keep what the form shows.
            settings.scanner_number = proposal.scanners - 1;
            for (std::size_t k = 0; k < proposal.orientations.size(); ++k) {
                settings.orientations[k] = std::to_string(proposal.orientations[k]);
            }
            std::error_code error;
            if (!save_settings_file(command.write_file, settings, error)) {
                std::cerr << program << ": cannot write " << command.write_file << ": "
                          << error.message() << "\n";
                status = not_written_status;
            }
        }
    }

    if (!command.map_file.empty()) {
        if (!green || proposal.scanners != 2) {
            std::cerr << program << ": the map shows a proposal of two scanners, so "
                      << command.map_file << " is not written\n";
            // The higher status wins: a green proposal of three scanners goes from 0 to 3, while
            // nothing green stays at 4.
            status = std::max(status, not_written_status);
        } else if (std::error_code error;
                   !save_png(tolerance_map(two_scanner_tolerance_map(form), proposal),
                             command.map_file, error)) {
            std::cerr << program << ": cannot write " << command.map_file << ": " << error.message()
                      << "\n";
            status = not_written_status;
        }
    }
    return status;
}
