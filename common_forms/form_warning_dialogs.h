#pragma once

#include "common_logic/warning_dialogs.h"

// The warnings as the dialogs that exist show them: show_dialup_warning and show_proxy_warning.
class FormWarningDialogs final : public WarningDialogs {
  public:
    bool show_dialup_warning(const Network::ZenkDevice& device) override;
    bool show_proxy_warning(const Network::ZenkDevice& device) override;
};
