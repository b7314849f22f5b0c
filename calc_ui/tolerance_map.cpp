/*
 * Draws one pixel for each pair of orientations, then the red marking over it, and hands the image
 * to write_drawn_file to be saved as PNG. The tolerances must hold scan_line_orientations squared
 * entries, row by row for the first scanner.
 */
#include "calc_ui/tolerance_map.h"

#include <QColor>
#include <QImage>

#include <algorithm>

#include "calc_ui/drawn_file.h"

namespace {

// The pairs of two scanners' orientations, the proposal marked.
QImage tolerance_image(const std::vector<int>& tolerances, const OrientationProposal& proposal) {
    QImage image(scan_line_orientations, scan_line_orientations, QImage::Format_RGB32);
    image.fill(Qt::white);
    // 96 dots per inch, as a screen shows it.
    const int dots_per_meter = qRound(96 / 0.0254);
    image.setDotsPerMeterX(dots_per_meter);
    image.setDotsPerMeterY(dots_per_meter);
    // At least 1, so that the division below is defined when no pair has a tolerance above 0.
    const int widest = std::max(1, *std::max_element(tolerances.begin(), tolerances.end()));
    for (int first = 0; first < scan_line_orientations; ++first) {
        for (int second = 0; second < scan_line_orientations; ++second) {
            const int k =
                tolerances[static_cast<std::size_t>(first * scan_line_orientations + second)];
            if (k >= 0) {
                // From a light green at tolerance 0 to a dark green at the widest.
                const int shade = 200 - 130 * k / widest;
                image.setPixelColor(first, second, QColor(shade / 2, shade + 40, shade / 2));
            }
        }
    }
    const int x = proposal.orientations[0];
    const int y = proposal.orientations[1];
    const int k = proposal.tolerance;
    // The frame lies one pixel outside the tolerance: with k = 2 its sides are 3 pixels from the
    // proposal. Parts beyond the image are skipped.
    for (int d = -k - 1; d <= k + 1; ++d) {
        for (const auto& [px, py] : {std::pair{x + d, y - k - 1}, std::pair{x + d, y + k + 1},
                                     std::pair{x - k - 1, y + d}, std::pair{x + k + 1, y + d}}) {
            if (image.valid(px, py)) {
                image.setPixelColor(px, py, Qt::red);
            }
        }
    }
    image.setPixelColor(x, y, Qt::red);
    return image;
}

}  // namespace

bool write_tolerance_map(const std::vector<int>& tolerances, const OrientationProposal& proposal,
                         const std::string& path, std::error_code& error) {
    const QImage image = tolerance_image(tolerances, proposal);
    return write_drawn_file(
        path, [&image](QIODevice& file) { return image.save(&file, "PNG"); }, error);
}
