#include "installer/wizard.h"

#include "common_logic/language_manager.h"

namespace Status {

Wizard::Wizard(WizardWindow& window, Manager& status, WizardServices services)
    : window(window), status(status), services(std::move(services)) {}

void Wizard::show_step(int index) {
    Canvas& canvas = window.status_canvas();
    if (Item* active = status.active_item()) {
        active->leave(*this);
    }
    status.activate(index, canvas);
    Item* item = status.active_item();
    if (item == nullptr) {
        return;
    }
    window.set_description(item->description());
    // A step stopped because the window is going away must not touch the window any more.
    if (!item->enter(*this) && !status.stopped()) {
        cancel();
    }
}

void Wizard::next_step() {
    ++current_step;
    show_step(current_step);
}

void Wizard::show_step_by_name(std::string_view name) {
    if (Item* item = status.item_by_name(name)) {
        current_step = item->index;
        show_step(current_step);
    }
}

void Wizard::cancel() {
    Item* finish = status.item_by_name("finish");
    if (finish == nullptr) {
        return;
    }
    if (!finish->active) {
        window.enable_button(Button::cancel, false);
        const Language::Manager& catalogue = services.catalogue;
        if (!window.ask_question(catalogue.term_label("main_close_question_title"),
                                 catalogue.term_label("main_close_question_text"))) {
            window.enable_button(Button::cancel, true);
            return;
        }
    }
    status.cancelled = true;
    current_step = finish->index;
    show_step(current_step);
}

void Wizard::next() {
    if (Item* active = status.active_item()) {
        active->on_next(*this);
        next_step();
    }
}

}  // namespace Status
