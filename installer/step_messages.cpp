#include "installer/step_messages.h"

#include "common_logic/language_manager.h"

namespace Status {

StepMessages::StepMessages(Wizard& wizard)
    : window_(wizard.window), catalogue_(wizard.services.catalogue) {}

int StepMessages::write_term_label(const std::string& term) {
    return window_.add_message(catalogue_.term_label(term));
}

int StepMessages::write_term_description(const std::string& term) {
    return window_.add_message(catalogue_.term_description(term));
}

int StepMessages::blank() {
    return window_.add_message("");
}

void StepMessages::colour(Colour colour) {
    window_.set_message_color(colour);
}

}  // namespace Status
