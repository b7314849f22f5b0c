#pragma once

#include "common_forms/about_form.h"
#include "common_forms/dialup_settings_form.h"
#include "common_forms/form_warning_dialogs.h"
#include "common_forms/message_boxes.h"
#include "common_forms/proxy_settings_form.h"
#include "common_logic/proxy_bypass.h"
#include "device_manager/device_manager_services.h"
#include "device_manager/device_table_dont_ask.h"

// The shared windows and message boxes that the device table opens, wired to the services, with
// what the process keeps between discoveries: the dial-up warning's flag and the addresses exempted
// from the proxy. The program builds them once, after the catalogue, whose texts they take.
struct DeviceManagerForms {
    DeviceManagerForms(DeviceManagerServices& services, MessageBoxes& message_boxes)
        : message_boxes(message_boxes),
          dialup_dont_ask(services.registry),
          dialup_settings_form(services.shell, services.registry, dialup_dont_ask),
          proxy_settings_form(services.shell, services.internet_settings, bypassed_addresses,
                              message_boxes),
          warning_dialogs(dialup_settings_form, proxy_settings_form),
          about_form(services.shell) {}

    MessageBoxes& message_boxes;
    DeviceTableDontAsk dialup_dont_ask;
    ProxyBypassLedger bypassed_addresses;
    TDialupSettingsForm dialup_settings_form;
    TProxySettingsForm proxy_settings_form;
    FormWarningDialogs warning_dialogs;
    TAboutForm about_form;
};
