#pragma once

#include <string>

#include "common_forms/message_boxes.h"
#include "common_logic/language_manager.h"
#include "common_logic/open_failure_notice.h"

// Tells in the standard error box that an address could not be opened: the address and that no
// program is set up for it, in the catalogue's language.
class OpenFailureBox final : public OpenFailureNotice {
  public:
    OpenFailureBox(const Language::Manager& catalogue, MessageBoxes& message_boxes)
        : catalogue_(catalogue), message_boxes_(message_boxes) {}

    void tell_open_failed(const std::string& address) override;

  private:
    const Language::Manager& catalogue_;
    MessageBoxes& message_boxes_;
};
