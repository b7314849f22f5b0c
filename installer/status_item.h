#pragma once

#include <string>

#include "installer/step_canvas.h"

namespace Status {

class Manager;
class Wizard;

// One step of the installer wizard: its row in the step list and what it does when it becomes
// the current step and when it stops being it.
class Item {
  public:
    Item(Manager& manager, int index, std::string name);
    virtual ~Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    // The step's row: the number circle, then the name.
    void draw(Canvas& canvas) const;
    void draw_name(Canvas& canvas) const;

    // The long description of "status_desc_" + name.
    virtual std::string description() const;

    // Runs when the step becomes current; false when it failed or was cancelled.
    virtual bool enter(Wizard& wizard);
    // Runs when the step stops being current.
    virtual bool leave(Wizard& wizard);
    // Runs when Next is pressed on the step, before the wizard advances.
    virtual bool on_next(Wizard& wizard);

    Manager& manager;
    const int index;
    const std::string name;
    bool active = false;
};

}  // namespace Status
