#pragma once

#include <string_view>

// Reads a decimal integer at the start of the text as the C library does: leading white space is
// skipped, a sign is allowed, and reading stops at the first character that is not a digit. A text
// without a number gives 0; values beyond the int range are clamped to it.
int leading_number(std::string_view text);
