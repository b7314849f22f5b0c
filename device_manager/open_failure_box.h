#pragma once

#include <string>

#include "common_logic/language_manager.h"
#include "common_logic/open_failure_notice.h"

// Tells in the standard error box that an address could not be opened: the address and that no
// program is set up for it, in the catalogue's language.
class OpenFailureBox final : public OpenFailureNotice {
  public:
    explicit OpenFailureBox(const Language::Manager& catalogue) : catalogue_(catalogue) {}

    void tell_open_failed(const std::string& address) override;

  private:
    const Language::Manager& catalogue_;
};
