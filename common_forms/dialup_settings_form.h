#pragma once

#include "common_forms/settings_warning_form.h"
#include "platform/registry.h"
#include "platform/shell.h"

namespace Network {
struct ZenkDevice;
}
class DialupDontAsk;

// The warning shown before a web page is opened while automatic dial-up is on.
class TDialupSettingsForm final : public TSettingsWarningForm {
    Q_OBJECT

  public:
    // OK switches automatic dial-up off in the registry's current user root.
    TDialupSettingsForm(platform::Shell& shell, platform::Registry& registry,
                        DialupDontAsk& dont_ask, QWidget* parent = nullptr);

    // Asks unless the user chose not to be asked; OK switches automatic dial-up off. Always true:
    // the dial-up setting never keeps the page from opening.
    bool show_dialup_warning(const Network::ZenkDevice& device);

  protected:
    void details_button_Click() override;

  private:
    platform::Shell& shell_;
    platform::Registry& registry_;
    DialupDontAsk& dont_ask_;
};
