#pragma once

#include <string>
#include <vector>

// The text with %1, %2 ... replaced by the values in one pass, so that a value holding a
// placeholder stays as it is.
std::string filled_in(const std::string& text, const std::vector<std::string>& values);
