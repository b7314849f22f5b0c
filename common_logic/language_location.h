#pragma once

#include <vector>

#include "common_logic/language_item.h"

namespace Language {

class Manager;

// One language, as loaded from one language file: its id and its terms in file order.
class Location {
  public:
    Location(int id, const Manager* manager) : id(id), manager(manager) {}
    Location(const Location&) = delete;
    Location& operator=(const Location&) = delete;

    int id;
    std::vector<Item> items;
    const Manager* manager;
};

}  // namespace Language
