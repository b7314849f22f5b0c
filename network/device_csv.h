#pragma once

#include <span>
#include <string>

namespace Network {

struct ZenkDevice;

// The devices as comma-separated values in UTF-8, in the order given: a header row, then one
// row per device with the number the table shows (id + 1), name, serial number, version, IP
// address, the adapter the reply came in on and the services offered. Texts as the table shows
// them, without control characters, each through text_cell; quoting as RFC 4180 has it.
std::string device_csv(std::span<const ZenkDevice* const> devices);

// A text cell as the list writes it: a text starting with '=', '+', '-' or '@' gets a leading
// "'", so that a spreadsheet opening the list shows it as text and never runs it as a formula;
// so does one starting with "'" itself, so that a reader of the list gets every text back by
// taking one leading "'" off a text cell that has one.
std::string text_cell(std::string text);

// A text cell as it was before text_cell: a cell starting with "'" followed by one of the
// characters text_cell guards loses that "'"; any other leading "'" is the text's own.
std::string unguarded_cell(std::string cell);

}  // namespace Network
