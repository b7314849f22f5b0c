#pragma once

#include <string>

namespace Language {
class Manager;
}

// The revision number as shown: 305 gives "3.05".
std::string revision_text(unsigned revision);

// The about window's three lines (revision, date, author), each ended by a line feed.
std::string about_text(unsigned revision, const Language::Manager& catalogue);
