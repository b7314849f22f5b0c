#pragma once

#include "installer/wizard_window.h"

namespace Status {

// Shows the hourglass over the window for as long as it lives.
class BusyCursor {
  public:
    explicit BusyCursor(WizardWindow& window) : window_(window) { window_.set_busy(true); }
    ~BusyCursor() { window_.set_busy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

  private:
    WizardWindow& window_;
};

}  // namespace Status
