#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Status {

// One bold run of a message line, in bytes from the start of the line.
struct BoldItem {
    int start = 0;
    int length = 0;

    friend bool operator==(const BoldItem&, const BoldItem&) = default;
};

struct MarkedLine {
    std::string text;  // the line without its markers
    std::vector<BoldItem> bold;
};

// Removes the markers from a message: "%fb" starts a bold run, which ends at the next "%fn" or at
// the end of the text. Markers are matched exactly; a "%fb" inside a bold run is plain text.
MarkedLine split_bold_markers(std::string_view text);

}  // namespace Status
