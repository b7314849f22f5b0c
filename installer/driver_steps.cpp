/*
 * Takes the wizard from the welcome page through the driver's setup program to the search for the
 * scanner. Each step writes its page when it is entered. The two steps that work by themselves
 * pause through manager.wait and return false at once when it reports true; otherwise they call
 * wizard.next_step and return true. The search leaves its outcome in manager.device_missing, which
 * the page after it reads to choose its text. The check before the setup program and the search
 * both look for the adapter by the same list of names.
 */
#include "installer/driver_steps.h"

#include "common_logic/language_manager.h"
#include "installer/busy_cursor.h"
#include "installer/setup_program.h"
#include "installer/setup_program_trust.h"
#include "installer/step_messages.h"
#include "installer/wizard.h"
#include "network/zenk_device_manager.h"
#include "platform/shell.h"

namespace Status {

namespace {

// Shared by both countdowns of the connection step. A pass waits 1000 ms, so the number shown
// counts seconds; the time a discovery takes comes on top.
constexpr int countdown_passes = 60;

// The welcome and installation pages end on the same warning in red.
void write_driver_warning(StepMessages& messages) {
    messages.blank();
    messages.colour(red);
    messages.write_term_description("status_welcome_windows_driver_error");
    // Black is set again so that what is written after the warning does not come out red.
    messages.colour(black);
    messages.blank();
}

// The countdown line for n seconds left: a tab, n, a space, "tag_second" or "tag_seconds", "...".
std::string countdown_line(int seconds, const Wizard& wizard) {
    const Language::Manager& catalogue = wizard.services.catalogue;
    // Only 1 takes the singular. The countdown loops end after 1, so a line for 0 is not written.
    const std::string unit =
        seconds == 1 ? catalogue.term_label("tag_second") : catalogue.term_label("tag_seconds");
    return "\t" + std::to_string(seconds) + " " + unit + "...";
}

// Why the setup program is not run: the term's text, then the path and the reason, as they are.
std::string refusal_text(const Language::Manager& catalogue, const Distrust& distrust) {
    // Preset to the least specific reason, so a value that matches no case still gives a valid
    // term.
    const char* reason = "status_setup_program_not_checked";
    switch (distrust.reason) {
        case Distrust::Reason::other_owner:
            reason = "status_setup_program_other_owner";
            break;
        case Distrust::Reason::writable_by_group:
            reason = "status_setup_program_group_writable";
            break;
        case Distrust::Reason::writable_by_others:
            reason = "status_setup_program_others_writable";
            break;
        case Distrust::Reason::not_checked:
            break;
    }
    return catalogue.term_label("status_setup_program_untrusted") + "\n\n" +
           distrust.path.string() + "\n" + catalogue.term_label(reason);
}

}  // namespace

const std::vector<std::string>& installer_adapter_names() {
    // Static, so the list is built on the first call and the returned reference stays valid for
    // callers that keep it.
    static const std::vector<std::string> names{"Vandor", "VRX410n", "VRX USB"};
    return names;
}

bool Item_Welcome::enter(Wizard& wizard) {
    wizard.window.show_button(Button::start, true);
    wizard.window.focus_button(Button::start);
    StepMessages messages(wizard);
    messages.write_term_description("status_welcome_msg");
    write_driver_warning(messages);
    // There is no next_step here, unlike in the steps that go on by themselves: the page stays
    // until Start is pressed.
    return true;
}

bool Item_Welcome::leave(Wizard& wizard) {
    wizard.window.show_button(Button::close, false);
    wizard.window.show_button(Button::cancel, true);
    wizard.window.show_button(Button::start, false);
    wizard.window.clear_messages();
    return true;
}

bool Item_InstallUsbDriver::enter(Wizard& wizard) {
    const std::filesystem::path& program = wizard.services.setup_program;
    StepMessages messages(wizard);
    messages.write_term_label("status_install_usb_driver_msg_install");
    write_driver_warning(messages);
    // Leaves the page readable for a second before a box or the setup program covers it. A true
    // result ends the step before anything has been run.
    if (manager.wait(1000)) {
        return false;
    }
    // An adapter that is already there only brings up a message; the step then carries on to the
    // setup program.
    if (wizard.services.device_manager.adapter_present(installer_adapter_names())) {
        const Language::Manager& catalogue = wizard.services.catalogue;
        wizard.window.show_error_box(catalogue.term_label("main_error_title"),
                                     catalogue.term_label("status_present_already_connect_msg"));
    }
    const SetupProgramCheck& check = wizard.services.setup_program_check;
    if (const std::optional<Distrust> distrust = check ? check(program) : std::nullopt) {
        // Not run; the wizard goes on as after a setup program that failed.
        const Language::Manager& catalogue = wizard.services.catalogue;
        wizard.window.show_error_box(catalogue.term_label("main_error_title"),
                                     refusal_text(catalogue, *distrust));
    } else {
        // The window is blocked until the setup program has ended. Whether it ran, or worked,
        // shows only in the connection steps.
        const BusyCursor busy(wizard.window);
        wizard.services.shell.run_and_wait(program.string(), setup_program_arguments(),
                                           program.parent_path().string());
    }
    // The hourglass is already off here, because busy ended with the block above.
    if (manager.wait(200)) {
        return false;
    }
    wizard.next_step();
    return true;
}

bool Item_InstallUsbDriver::leave(Wizard& wizard) {
    wizard.window.clear_messages();
    return true;
}

void Item_ConnectUsbDriverAsk::write_messages(Wizard& wizard) {
    StepMessages messages(wizard);
    messages.write_term_description("status_connect_usb_driver_ask_msg");
    messages.blank();
    messages.colour(red);
    messages.write_term_description("status_connect_usb_driver_warning_msg");
    messages.colour(black);
}

// Two countdowns share one message line. The first ends when the adapter appears, the second when
// a discovery finds a device. If the first runs out, the second is skipped and the scanner counts
// as missing.
bool Item_ConnectUsbDriver::enter(Wizard& wizard) {
    WizardWindow& window = wizard.window;
    Network::ZenkDeviceManager& devices = wizard.services.device_manager;
    const std::vector<std::string>& names = installer_adapter_names();
    StepMessages messages(wizard);
    messages.colour(black);
    messages.write_term_description("status_connect_usb_driver_msg");
    messages.blank();
    messages.colour(black);
    // Reserves the line and keeps its index, so that each pass rewrites the same line instead of
    // adding another.
    const int countdown = window.add_message(" ");

    bool adapter_found = false;
    // The look comes after the wait, so even an adapter that is already present costs one pass.
    // With 60 passes there are at most 60 looks.
    for (int n = countdown_passes; n >= 1 && !adapter_found; --n) {
        window.rewrite_message_line(countdown, countdown_line(n, wizard));
        if (manager.wait(1000)) {
            return false;
        }
        adapter_found = devices.adapter_present(names);
    }
    if (!adapter_found) {
        // Has to be set before next_step, since the following page chooses its text by it.
        manager.device_missing = true;
        window.clear_messages();
        wizard.next_step();
        return true;
    }

    if (manager.wait(2000)) {
        return false;
    }
    for (int n = countdown_passes; n >= 1; --n) {
        window.rewrite_message_line(countdown, countdown_line(n, wizard));
        if (manager.wait(1000)) {
            return false;
        }
        {
            // The inner block takes the hourglass away before the next pass waits, so it shows
            // only while the discovery runs.
            const BusyCursor busy(window);
            devices.discover_devices(names, true, false);
        }
        if (!devices.devices().empty()) {
            break;
        }
    }
    // Serves both ways out of the loop: false after the break, true when 60 discoveries have left
    // the list empty.
    manager.device_missing = devices.devices().empty();
    window.clear_messages();
    wizard.next_step();
    return true;
}

bool Item_ConnectUsbDriver::leave(Wizard& wizard) {
    wizard.window.clear_messages();
    return true;
}

}  // namespace Status
