/*
 * Shows the wizard's last pages: the scanner that was found or missed, the Windows settings that
 * could block it, and the closing text. The first page depends on manager.device_missing, which
 * the connection step sets, and on the device manager's list; the settings page uses that list
 * alone to decide whether its checks are worth showing. Both checks go through one helper, so they
 * share their layout and colours. The closing page picks its texts by manager.cancelled.
 */
#include "installer/final_steps.h"

#include "common_logic/language_manager.h"
#include "common_logic/registry_settings.h"
#include "installer/step_messages.h"
#include "installer/wizard.h"
#include "network/latin1_text.h"
#include "network/zenk_device_manager.h"
#include "platform/internet_settings.h"

namespace Status {

namespace {

// One line of the found device: a tab, the tag, ":", the tabs and the value. The tag may mark
// bold runs; the value is the device's and is shown as it is.
MarkedLine device_line(const std::string& tag, const char* tabs, const std::string& value) {
    // Only the tag goes through the marker parser, so a "%fb" in a device's name stays visible
    // text. The value is added at the end and moves no run: the tag "%fbName%fn" with two tabs
    // gives "\tName:\t\t" and the run {1, 4}, whatever value follows.
    MarkedLine line = split_bold_markers("\t" + tag + ":" + tabs);
    line.text += value;
    return line;
}

// The numbered, underlined heading of one settings check and its result below it: in red, with
// its details button shown, when the setting is in the way.
void write_setting_check(Wizard& wizard, const std::string& heading, bool in_the_way,
                         Button details_button, const std::string& in_the_way_text,
                         const std::string& fine_text) {
    WizardWindow& window = wizard.window;
    StepMessages messages(wizard);
    // Bold and underline are set before the heading is added and taken back after it, so the
    // result below is plain.
    window.set_message_bold();
    window.set_message_underline();
    window.add_message(heading);
    window.set_message_plain();
    messages.blank();
    // Called for a harmless setting too, which hides the details button if it was showing.
    window.show_button(details_button, in_the_way);
    if (in_the_way) {
        messages.colour(red);
        window.add_message(in_the_way_text);
    } else {
        window.add_message(fine_text);
    }
    // Done in both branches, so a red result does not colour the next check's heading.
    messages.colour(black);
    messages.blank();
}

}  // namespace

bool proxy_in_use(platform::InternetSettings& settings) {
    const std::optional<platform::ProxyInfo> proxy = settings.query_proxy();
    // Other access types give false, as does an empty result: type 1, for example, counts as no
    // proxy.
    return proxy && (proxy->access_type == platform::proxy_access_preconfig ||
                     proxy->access_type == platform::proxy_access_proxy);
}

void Item_ShowFoundDevice::write_messages(Wizard& wizard) {
    Language::Manager& catalogue = wizard.services.catalogue;
    const auto& devices = wizard.services.device_manager.devices();
    StepMessages messages(wizard);
    messages.colour(black);
    if (manager.device_missing) {
        messages.write_term_description("status_present_disconnect_msg");
    } else {
        messages.write_term_description("status_present_connect_msg");
        messages.blank();
        // The flag alone is not relied on, because front() on an empty list is undefined. With
        // several devices only the first is shown.
        if (!devices.empty()) {
            const Network::ZenkDevice& device = devices.front();
            const std::string address = ip_address_text(device);
            WizardWindow& window = wizard.window;
            using Network::utf8_from_latin1;
            // The device's texts are Latin-1 and are converted to UTF-8 before they join the tag
            // in one line.
            window.add_marked_line(device_line(catalogue.term_label("tag_devicename"), "\t\t",
                                               utf8_from_latin1(device.name)));
            window.add_marked_line(device_line(catalogue.term_label("tag_revision"), "\t\t",
                                               utf8_from_latin1(device.version)));
            window.add_marked_line(device_line(catalogue.term_label("tag_serial_no"), "\t",
                                               utf8_from_latin1(device.serial_no)));
            window.add_marked_line(
                device_line(catalogue.term_label("tag_ip_address"), "\t", address));
            // Kept in the shared catalogue, which is why the reference above is not const. It is
            // left as it was when no device is shown.
            catalogue.device_address = address;
        }
        messages.blank();
        messages.blank();
        messages.write_term_description("status_present_next");
    }
}

bool Item_ShowFoundDevice::on_next(Wizard& wizard) {
    if (manager.device_missing) {
        // Goes back to step 2, not 3, so the user is asked to connect the scanner again before a
        // new countdown starts. A search that runs to its end then sets device_missing afresh.
        wizard.show_step_by_name("connect_usb_driver_ask");
    }
    return true;
}

bool Item_CheckWindowsSetting::enter(Wizard& wizard) {
    WizardWindow& window = wizard.window;
    const Language::Manager& catalogue = wizard.services.catalogue;
    window.set_message_color(black);
    Network::ZenkDeviceManager& devices = wizard.services.device_manager;
    // Without a device both checks are left out and only the buttons below are set.
    if (!devices.devices().empty()) {
        write_setting_check(wizard, "1. " + catalogue.term_label("status_check_windows_msg_proxy"),
                            proxy_in_use(wizard.services.internet_settings), Button::proxy_details,
                            catalogue.term_description("status_check_windows_msg_proxy_nok"),
                            catalogue.term_description("status_check_windows_msg_proxy_ok"));
        write_setting_check(wizard, "2. " + catalogue.term_label("status_check_windows_msg_dialup"),
                            autodial_enabled(wizard.services.internet_registry),
                            Button::dialup_details,
                            catalogue.term_description("status_check_windows_msg_dialup_nok"),
                            catalogue.term_description("status_check_windows_msg_dialup_ok"));
    }
    window.show_button(Button::cancel, false);
    window.show_button(Button::next, true);
    window.focus_button(Button::next);
    // Disabled before it is shown, so Close cannot be pressed in between; the final page enables
    // it.
    window.enable_button(Button::close, false);
    window.show_button(Button::close, true);
    return true;
}

std::string Item_Finish::description() const {
    // This method gets no wizard, so the catalogue is reached through the manager.
    const Language::Manager& catalogue = manager.catalogue;
    return manager.cancelled ? catalogue.term_description("status_desc_finish_cancel")
                             : catalogue.term_description("status_desc_finish");
}

bool Item_Finish::enter(Wizard& wizard) {
    WizardWindow& window = wizard.window;
    // Sets the state of all four buttons itself, so the page looks the same whether the run was
    // finished or cancelled at an earlier step.
    window.show_button(Button::close, true);
    window.enable_button(Button::close, true);
    window.show_button(Button::next, false);
    window.show_button(Button::start, false);
    window.show_button(Button::cancel, false);
    // The settings page has no leave of its own, so clearing here makes sure the closing text
    // starts on an empty page.
    window.clear_messages();
    window.show_logo();
    window.focus_button(Button::close);
    StepMessages messages(wizard);
    messages.colour(black);
    if (manager.cancelled) {
        messages.write_term_description("status_finish_msg_cancel");
    } else {
        messages.write_term_description("status_finish_msg");
    }
    return true;
}

}  // namespace Status
