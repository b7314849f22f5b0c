/*
 * Renders an orientation proposal either as sentences for a reader or as one JSON object. The text
 * form picks its lines by the outcome and leaves out what does not apply, while the JSON form
 * writes the same keys for every outcome, so a program can read it without cases. The helpers
 * above them join the lists of angles and messages.
 */
#include "calc_model/proposal_text.h"

#include <sstream>

#include "support/json_text.h"

namespace {

std::string degrees(const std::vector<int>& angles) {
    std::string text;
    for (const int angle : angles) {
        text += (text.empty() ? "" : " ") + std::to_string(angle) + "°";
    }
    return text;
}

// Consecutive angles as one range: 40°-45°, 220°.
std::string angle_ranges(const std::vector<int>& angles) {
    // Expects ascending angles. For 40, 41, 42, 220 the inner loop moves last to the index of 42,
    // giving "40°-42°", and the next round starts at 220. A run across north is not joined, so 0
    // and 359 stay two entries.
    std::string text;
    for (std::size_t i = 0; i < angles.size();) {
        std::size_t last = i;
        while (last + 1 < angles.size() && angles[last + 1] == angles[last] + 1) {
            ++last;
        }
        text += (text.empty() ? "" : ", ") + std::to_string(angles[i]) + "°";
        if (last > i) {
            text += "-" + std::to_string(angles[last]) + "°";
        }
        // Always moves at least one element on, which is what ends a loop without a step of its
        // own.
        i = last + 1;
    }
    return text;
}

// Puts the texts that item returns between brackets, with commas between them; an empty list gives
// "[]". Nothing is quoted or escaped here, so item has to return finished JSON.
template <typename T, typename F>
std::string json_list(const std::vector<T>& values, F&& item) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += (i == 0 ? "" : ",") + item(values[i]);
    }
    return text + "]";
}

}  // namespace

std::string proposal_text(const OrientationProposal& p) {
    std::ostringstream out;
    switch (p.outcome) {
        case OrientationProposal::Outcome::green:
            out << "Fewest scanners for the green 360° verdict: " << p.scanners << "\n"
                << "Orientations: " << degrees(p.orientations) << "\n"
                << "Mounting tolerance: stays green with every scanner off by up to ±"
                << p.tolerance << "°, in any combination\n";
            break;
        case OrientationProposal::Outcome::nothing_green:
            out << "Nothing green with up to " << p.tried << " scanner" << (p.tried == 1 ? "" : "s")
                << ".\n"
                << "Best coverage: " << p.covered << " of 360 label angles, with " << p.scanners
                << " scanner" << (p.scanners == 1 ? "" : "s") << " at " << degrees(p.orientations)
                << "\n";
            // Full coverage alone is not a green verdict, so an empty list gets its own
            // explanation instead of a blank line end.
            if (p.unread.empty()) {
                out << "Label angles still unread: none, but an edge of a reading area is read "
                       "by one scanner only\n";
            } else {
                out << "Label angles still unread: " << angle_ranges(p.unread) << "\n";
            }
            break;
        case OrientationProposal::Outcome::input_error:
            out << "No proposal: the inputs do not pass the calculation's checks.\n";
            for (const std::string& message : p.messages) {
                // Blank messages are skipped here, but proposal_json keeps them in its list.
                if (!message.empty()) {
                    out << message << "\n";
                }
            }
            break;
        case OrientationProposal::Outcome::unconfirmed:
            out << "No proposal: the calculation did not confirm the orientations found.\n";
            break;
        case OrientationProposal::Outcome::cancelled:
            out << "The search was cancelled.\n";
            break;
    }
    return out.str();
}

std::string proposal_json(const OrientationProposal& p) {
    const auto number = [](int value) { return std::to_string(value); };
    // The outcome and the messages pass through json_string for quoting, while the numbers are
    // written bare. The object stays on one line and ends with a line break.
    return std::string("{\"outcome\":") + json_string(outcome_name(p.outcome)) +
           ",\"tried\":" + std::to_string(p.tried) + ",\"scanners\":" + std::to_string(p.scanners) +
           ",\"orientations\":" + json_list(p.orientations, number) +
           ",\"tolerance\":" + std::to_string(p.tolerance) +
           ",\"covered\":" + std::to_string(p.covered) +
           ",\"unread\":" + json_list(p.unread, number) + ",\"messages\":" +
           json_list(p.messages, [](const std::string& m) { return json_string(m); }) + "}\n";
}
