#pragma once

#include "common_forms/existing_form.h"
#include "common_forms/settings_warning_form.h"
#include "platform/shell.h"

namespace Network {
struct ZenkDevice;
}
class DialupDontAsk;

// The warning shown before a web page is opened while automatic dial-up is on.
class TDialupSettingsForm final : public TSettingsWarningForm,
                                  public ExistingForm<TDialupSettingsForm> {
    Q_OBJECT

  public:
    TDialupSettingsForm(platform::Shell& shell, DialupDontAsk& dont_ask, QWidget* parent = nullptr);

    // Asks unless the user chose not to be asked; OK switches automatic dial-up off. Always true:
    // the dial-up setting never keeps the page from opening.
    bool show_dialup_warning(const Network::ZenkDevice& device);

  protected:
    void details_button_Click() override;

  private:
    platform::Shell& shell_;
    DialupDontAsk& dont_ask_;
};

// The dial-up warning's answer; false when there is no such dialog.
bool show_dialup_warning(const Network::ZenkDevice& device);
