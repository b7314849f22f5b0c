/*
 * Finds a scanner's controls by adding k to the first one's enum value, so each kind needs
 * consecutive values; k is unchecked.
 */
#pragma once

#include "calc/calculator_window.h"

// The window's controls of scanner k (0 ... 4).

constexpr CalculatorEdit orientation_edit(int k) {
    return static_cast<CalculatorEdit>(static_cast<int>(CalculatorEdit::first_scanner_orientation) +
                                       k);
}

constexpr CalculatorList mirror_list(int k) {
    return static_cast<CalculatorList>(static_cast<int>(CalculatorList::first_scanner_mirror) + k);
}
