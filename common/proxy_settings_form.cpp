/*
 * Asks the user to confirm a proxy exemption for a device and then tries to add it. The free
 * function at the end forwards to the existing form, so callers need no reference to it. True
 * means that the exemption was made.
 */
#include "common/proxy_settings_form.h"

#include <QCheckBox>

#include "common/device_opening.h"
#include "common/language_manager.h"
#include "common/message_boxes.h"
#include "common/proxy_bypass.h"

TProxySettingsForm::TProxySettingsForm(platform::Shell& shell, platform::InternetSettings& settings,
                                       QWidget* parent)
    : TSettingsWarningForm({Language::Manager::instance().term_label("proxy_title"),
                            Language::Manager::instance().term_label("proxy_ok_button"),
                            Language::Manager::instance().term_label("proxy_cancel_button"),
                            Language::Manager::instance().term_label("proxy_detail_button")},
                           parent),
      shell_(shell),
      settings_(settings) {
    // This warning offers no way to silence it, so the box that the shared base form provides is
    // hidden.
    dont_ask_box().hide();
}

bool TProxySettingsForm::show_proxy_warning(const Network::ZenkDevice& device) {
    const Language::Manager& catalogue = Language::Manager::instance();
    const std::string address = ip_address_text(device);
    const bool confirmed = show_modal(catalogue.term_label("proxy_netaddress") + ": " + address,
                                      catalogue.term_label("proxy_url") + ": http://" + address,
                                      catalogue.term_description("proxy_message"));
    // Cancel counts as a refusal and leaves the settings untouched.
    if (!confirmed) {
        return false;
    }
    if (add_proxy_bypass(device, settings_)) {
        return true;
    }
    // Even after this advice the result is false, because the exemption has not been made yet. The
    // address is shown after "no_proxy" for the user to copy into that variable.
    if (settings_.read_only()) {
        // The proxy comes from the session's environment: the user has to exempt the device.
        show_warning(QString::fromStdString(catalogue.term_label("proxy_by_hand")),
                     QString::fromStdString(catalogue.term_description("proxy_by_hand") +
                                            "\n\nno_proxy: " + address));
    }
    return false;
}

void TProxySettingsForm::details_button_Click() {
    open_details_document("proxy_details_pdf", Language::Manager::instance(), shell_);
}

// Without an existing form nothing is asked and the answer is false.
bool show_proxy_warning(const Network::ZenkDevice& device) {
    TProxySettingsForm* form = TProxySettingsForm::existing();
    return form != nullptr && form->show_proxy_warning(device);
}
