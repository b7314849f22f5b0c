/*
 * Warns about automatic dial-up before a page is opened, unless the user has silenced the warning.
 * The flag for that lives behind DialupDontAsk, outside the form, and the setting itself in the
 * registry. Shell, registry and flag holder are kept by reference, so they must outlive the form.
 */
#include "common_forms/dialup_settings_form.h"

#include <QCheckBox>

#include "common_forms/dialup_dont_ask.h"
#include "common_logic/device_opening.h"
#include "common_logic/language_manager.h"
#include "network/zenk_device.h"
#include "window_helpers/utf8_text.h"

TDialupSettingsForm::TDialupSettingsForm(platform::Shell& shell, platform::Registry& registry,
                                         DialupDontAsk& dont_ask, QWidget* parent)
    : TSettingsWarningForm({Language::Manager::instance().term_label("dialup_title"),
                            Language::Manager::instance().term_label("dialup_ok_button"),
                            Language::Manager::instance().term_label("dialup_cancel_button"),
                            Language::Manager::instance().term_label("dialup_detail_button")},
                           parent),
      shell_(shell),
      registry_(registry),
      dont_ask_(dont_ask) {
    dont_ask_box().setText(
        utf8_text(Language::Manager::instance().term_label("dialup_dont_ask_box")));
}

bool TDialupSettingsForm::show_dialup_warning(const Network::ZenkDevice& device) {
    // A silenced warning lets the page open and leaves the dial-up setting as it is.
    if (dont_ask_.get_dialup_dont_ask()) {
        return true;
    }
    const Language::Manager& catalogue = Language::Manager::instance();
    const std::string address = ip_address_text(device);
    const bool confirmed = show_modal(catalogue.term_label("dialup_netaddress") + ": " + address,
                                      catalogue.term_label("dialup_url") + ": http://" + address,
                                      catalogue.term_description("dialup_message"));
    // Stored before the answer is looked at, so the choice also holds when the user cancels.
    if (dont_ask_box().isChecked()) {
        dont_ask_.set_dialup_dont_ask();
    }
    // Cancel still returns true: it declines the change to the setting, not the opening of the
    // page.
    return confirmed ? disable_autodial(registry_) : true;
}

void TDialupSettingsForm::details_button_Click() {
    open_details_document("dialup_details_pdf", Language::Manager::instance(), shell_);
}
