#pragma once

#include "common_logic/warning_dialogs.h"

class TDialupSettingsForm;
class TProxySettingsForm;

// The warnings as the dial-up and the proxy dialog show them.
class FormWarningDialogs final : public WarningDialogs {
  public:
    FormWarningDialogs(TDialupSettingsForm& dialup_form, TProxySettingsForm& proxy_form)
        : dialup_form_(dialup_form), proxy_form_(proxy_form) {}

    bool show_dialup_warning(const Network::ZenkDevice& device) override;
    bool show_proxy_warning(const Network::ZenkDevice& device) override;

  private:
    TDialupSettingsForm& dialup_form_;
    TProxySettingsForm& proxy_form_;
};
