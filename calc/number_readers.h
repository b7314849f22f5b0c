#pragma once

#include <string_view>

// Readers of the numbers typed into the calculator's edits. ok becomes 1 when the text is
// accepted, else 0; value is only meaningful when ok is 1.

// A decimal number as the "C" locale's stream extraction reads it from the start of the text
// (leading white space skipped, "." as decimal point, exponent allowed, the rest of the text
// ignored): false when there is none or it is too large for a double; one too small reads as
// the nearest double, 0 or a subnormal one ("1e-400" reads as 0).
bool read_leading_number(std::string_view text, double& value);

// Such a number, where a leading 0 must be followed by a decimal point: "05" and "00.5" are
// refused, "0", "0.5" and ".5" are not.
void get_physical_edit_content(std::string_view text, double& value, int& ok);

// The same for an orientation, but any text of more than one character that starts with 0
// is refused: "05" and "0.5" are refused, "0" is not.
void get_angle_edit_content(std::string_view text, double& value, int& ok);
