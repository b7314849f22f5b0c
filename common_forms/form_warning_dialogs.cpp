#include "common_forms/form_warning_dialogs.h"

#include "common_forms/dialup_settings_form.h"
#include "common_forms/proxy_settings_form.h"

bool FormWarningDialogs::show_dialup_warning(const Network::ZenkDevice& device) {
    return dialup_form_.show_dialup_warning(device);
}

bool FormWarningDialogs::show_proxy_warning(const Network::ZenkDevice& device) {
    return proxy_form_.show_proxy_warning(device);
}
