#pragma once

#include <string>

// Numbers in the calculator's messages, with "." as decimal point whatever the locale.

// General format with up to 15 significant digits and no trailing zeros: 0.35, 1, 1e-05.
std::string general_number_text(double value);

// A whole number written in plain decimal digits, as 700 or 582.
std::string whole_number_text(double value);
