#pragma once

#include <string>
#include <string_view>

// Replaces the contents of a file so that it is never left half written: the bytes go to a
// new file in the same folder, which is then renamed over the target. False, with the target
// untouched, when the target exists but may not be written or the new file cannot be
// completed.
bool replace_file_contents(const std::string& path, std::string_view bytes);
