#pragma once

#include <string>

#include "installer/wizard.h"

namespace Status {

// Writes a step's message lines: catalogue texts by internal name, blank lines and colours.
class StepMessages {
  public:
    explicit StepMessages(Wizard& wizard);

    int write_term_label(const std::string& term);        // the term's label
    int write_term_description(const std::string& term);  // the term's long description
    int blank();
    void colour(Colour colour);

  private:
    WizardWindow& window_;
    const Language::Manager& catalogue_;
};

}  // namespace Status
