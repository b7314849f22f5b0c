#pragma once

#include "common_forms/settings_warning_form.h"
#include "platform/internet_settings.h"
#include "platform/shell.h"

namespace Network {
struct ZenkDevice;
}
class ProxyBypassLedger;
class MessageBoxes;

// The warning shown before a web page is opened while a proxy server does not exempt the device.
class TProxySettingsForm final : public TSettingsWarningForm {
    Q_OBJECT

  public:
    // OK adds the device's address to the settings' bypass list and notes it in the ledger;
    // settings that cannot be changed are told in a warning box.
    TProxySettingsForm(platform::Shell& shell, platform::InternetSettings& settings,
                       ProxyBypassLedger& bypassed, MessageBoxes& message_boxes,
                       QWidget* parent = nullptr);

    // True when the user confirmed and the device's address was added to the proxy exceptions.
    bool show_proxy_warning(const Network::ZenkDevice& device);

  protected:
    void details_button_Click() override;

  private:
    platform::Shell& shell_;
    platform::InternetSettings& settings_;
    ProxyBypassLedger& bypassed_;
    MessageBoxes& message_boxes_;
};
