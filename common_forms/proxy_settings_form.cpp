#include "common_forms/proxy_settings_form.h"

#include <QCheckBox>

#include "common_forms/message_boxes.h"
#include "common_logic/device_opening.h"
#include "common_logic/language_manager.h"
#include "common_logic/proxy_bypass.h"
#include "network/zenk_device.h"
#include "window_helpers/utf8_text.h"

TProxySettingsForm::TProxySettingsForm(platform::Shell& shell, platform::InternetSettings& settings,
                                       ProxyBypassLedger& bypassed, MessageBoxes& message_boxes,
                                       QWidget* parent)
    : TSettingsWarningForm({Language::Manager::instance().term_label("proxy_title"),
                            Language::Manager::instance().term_label("proxy_ok_button"),
                            Language::Manager::instance().term_label("proxy_cancel_button"),
                            Language::Manager::instance().term_label("proxy_detail_button")},
                           parent),
      shell_(shell),
      settings_(settings),
      bypassed_(bypassed),
      message_boxes_(message_boxes) {
    dont_ask_box().hide();
}

bool TProxySettingsForm::show_proxy_warning(const Network::ZenkDevice& device) {
    const Language::Manager& catalogue = Language::Manager::instance();
    const std::string address = ip_address_text(device);
    const bool confirmed = show_modal(catalogue.term_label("proxy_netaddress") + ": " + address,
                                      catalogue.term_label("proxy_url") + ": http://" + address,
                                      catalogue.term_description("proxy_message"));
    if (!confirmed) {
        return false;
    }
    if (add_proxy_bypass(device, settings_, bypassed_)) {
        return true;
    }
    if (settings_.read_only()) {
        // The proxy comes from the session's environment: the user has to exempt the device.
        message_boxes_.show_warning(
            catalogue.term_label("proxy_by_hand"),
            catalogue.term_description("proxy_by_hand") + "\n\nno_proxy: " + address);
    }
    return false;
}

void TProxySettingsForm::details_button_Click() {
    open_details_document("proxy_details_pdf", Language::Manager::instance(), shell_);
}
