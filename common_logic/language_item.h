#pragma once

#include <string>

namespace Language {

class Location;

// One term of a language: texts looked up by the internal name.
struct Item {
    std::string internal_name;
    std::string label;
    std::string description_short;  // kept as loaded; no text of the tools shows it
    std::string description_long;
    const Location* location = nullptr;
};

}  // namespace Language
