#pragma once

#include <string_view>

// Readers of the numbers typed into the calculator's edits. ok becomes 1 when the text is
// accepted, else 0; value is only meaningful when ok is 1.

// A decimal number as the "C" locale's stream extraction reads it from the start of the
// text (leading white space skipped, "." as decimal point, exponent allowed, the rest of
// the text ignored). A leading 0 must be followed by a decimal point: "05" and "00.5" are
// refused, "0", "0.5" and ".5" are not.
void get_physical_edit_content(std::string_view text, double& value, int& ok);

// The same for an orientation, but any text of more than one character that starts with 0
// is refused: "05" and "0.5" are refused, "0" is not.
void get_angle_edit_content(std::string_view text, double& value, int& ok);
