#pragma once

#include <string>

#include "installer/bold_markers.h"
#include "installer/step_canvas.h"

namespace Status {

// The buttons of the installer window that the steps show, hide, enable and focus.
enum class Button { start, next, cancel, close, proxy_details, dialup_details };

// The window operations the wizard steps use. The installer window implements them; the steps
// never reach the window otherwise.
class WizardWindow {
  public:
    virtual ~WizardWindow() = default;

    virtual void show_button(Button button, bool visible) = 0;
    virtual void enable_button(Button button, bool enabled) = 0;
    virtual void focus_button(Button button) = 0;
    virtual void show_logo() = 0;

    // The description of the current step above the messages.
    virtual void set_description(const std::string& text) = 0;

    // Appends one line, with its "%fb" ... "%fn" runs in bold, and returns its 0-based number.
    int add_message(const std::string& text) { return add_marked_line(split_bold_markers(text)); }
    // Appends one line with the given bold runs and returns its 0-based number.
    virtual int add_marked_line(const MarkedLine& line) = 0;
    // Replaces the whole text of a line, taken as it is. A line that is gone is left alone.
    virtual void rewrite_message_line(int line, const std::string& text) = 0;
    // The style of the lines appended from now on.
    virtual void set_message_color(Colour colour) = 0;
    virtual void set_message_bold() = 0;
    virtual void set_message_underline() = 0;
    virtual void set_message_plain() = 0;  // no bold, italic, underline or strike-out
    virtual void clear_messages() = 0;

    // The picture of the step list.
    virtual Canvas& status_canvas() = 0;

    // The hourglass over the window while an operation blocks it, or the normal cursor again.
    virtual void set_busy(bool busy) = 0;

    // Lets the window handle what is pending: input, repaints, timers.
    virtual void process_events() = 0;

    // A topmost error box with an OK button.
    virtual void show_error_box(const std::string& title, const std::string& text) = 0;
    // A topmost question box; true when the answer is Yes.
    virtual bool ask_question(const std::string& title, const std::string& text) = 0;
};

}  // namespace Status
