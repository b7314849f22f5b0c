/*
 * Splits a message into plain text and the byte ranges of its bold runs, in one pass from left to
 * right.
 */
#include "installer/bold_markers.h"

namespace Status {

namespace {

constexpr std::string_view bold_on = "%fb";
constexpr std::string_view bold_off = "%fn";

}  // namespace

MarkedLine split_bold_markers(std::string_view text) {
    MarkedLine line;
    std::string_view rest = text;
    for (std::size_t marker = rest.find(bold_on); marker != rest.npos;
         marker = rest.find(bold_on)) {
        line.text.append(rest.substr(0, marker));
        rest.remove_prefix(marker + bold_on.size());
        const std::size_t end = rest.find(bold_off);
        const std::string_view bold = rest.substr(0, end);
        // The start is taken before the run is appended: "a%fbbc%fnd" gives the text "abcd" and
        // the run {1, 2}.
        line.bold.push_back({static_cast<int>(line.text.size()), static_cast<int>(bold.size())});
        line.text.append(bold);
        // An unclosed run uses up the rest; npos plus the marker's size would wrap round to 2.
        rest.remove_prefix(end == rest.npos ? rest.size() : end + bold_off.size());
    }
    line.text.append(rest);
    return line;
}

}  // namespace Status
