#include "common_forms/dialup_settings_form.h"

#include <QCheckBox>

#include "common_logic/device_opening.h"
#include "common_forms/dialup_dont_ask.h"
#include "common_logic/language_manager.h"

TDialupSettingsForm::TDialupSettingsForm(platform::Shell& shell, DialupDontAsk& dont_ask,
                                         QWidget* parent)
    : TSettingsWarningForm({Language::Manager::instance().term_label("dialup_title"),
                            Language::Manager::instance().term_label("dialup_ok_button"),
                            Language::Manager::instance().term_label("dialup_cancel_button"),
                            Language::Manager::instance().term_label("dialup_detail_button")},
                           parent),
      shell_(shell),
      dont_ask_(dont_ask) {
    dont_ask_box().setText(
        QString::fromStdString(Language::Manager::instance().term_label("dialup_dont_ask_box")));
}

bool TDialupSettingsForm::show_dialup_warning(const Network::ZenkDevice& device) {
    if (dont_ask_.get_dialup_dont_ask()) {
        return true;
    }
    const Language::Manager& catalogue = Language::Manager::instance();
    const std::string address = ip_address_text(device);
    const bool confirmed = show_modal(catalogue.term_label("dialup_netaddress") + ": " + address,
                                      catalogue.term_label("dialup_url") + ": http://" + address,
                                      catalogue.term_description("dialup_message"));
    if (dont_ask_box().isChecked()) {
        dont_ask_.set_dialup_dont_ask();
    }
    return confirmed ? disable_autodial(device) : true;
}

void TDialupSettingsForm::details_button_Click() {
    open_details_document("dialup_details_pdf", Language::Manager::instance(), shell_);
}

bool show_dialup_warning(const Network::ZenkDevice& device) {
    TDialupSettingsForm* form = TDialupSettingsForm::existing();
    return form != nullptr && form->show_dialup_warning(device);
}
