/*
 * Frames a derived step's messages with the Next button; both calls return true, so such a step
 * reports no failure.
 */
#include "installer/next_waiting_item.h"

#include "installer/wizard.h"

namespace Status {

bool NextWaitingItem::enter(Wizard& wizard) {
    write_messages(wizard);
    wizard.window.show_button(Button::next, true);
    wizard.window.focus_button(Button::next);
    return true;
}

bool NextWaitingItem::leave(Wizard& wizard) {
    wizard.window.show_button(Button::next, false);
    wizard.window.clear_messages();
    return true;
}

}  // namespace Status
