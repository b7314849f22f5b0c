/*
 * Copies the edit texts and list positions of a window up front and then answers reads from those
 * arrays, indexed by the enum values, while set_scanners overwrites the entries that describe the
 * scanners.
 */
#include "calc/input_snapshot.h"

#include "calc/scanner_controls.h"

InputSnapshot::InputSnapshot(const CalculatorWindow& window)
    : low_bar_height_(window.low_bar_height_checked()), scanner_line_(window.scanner_line()) {
    for (int e = 0; e < calculator_edit_count; ++e) {
        texts_[static_cast<std::size_t>(e)] = window.edit_text(static_cast<CalculatorEdit>(e));
    }
    for (int l = 0; l < list_count; ++l) {
        positions_[static_cast<std::size_t>(l)] =
            window.list_position(static_cast<CalculatorList>(l));
    }
}

void InputSnapshot::set_scanners(const std::vector<int>& orientations) {
    // List positions count from 0: two orientations give position 1, an empty vector gives -1.
    positions_[static_cast<std::size_t>(CalculatorList::scanner_number)] =
        static_cast<int>(orientations.size()) - 1;
    for (std::size_t k = 0; k < orientations.size(); ++k) {
        // Edits past the last orientation keep the text copied from the window.
        texts_[static_cast<std::size_t>(orientation_edit(static_cast<int>(k)))] =
            std::to_string(orientations[k]);
    }
}

std::string InputSnapshot::edit_text(CalculatorEdit edit) const {
    return texts_[static_cast<std::size_t>(edit)];
}

int InputSnapshot::list_position(CalculatorList list) const {
    return positions_[static_cast<std::size_t>(list)];
}

void InputSnapshot::append_status_message(std::string_view line) {
    status_messages_.emplace_back(line);
}
