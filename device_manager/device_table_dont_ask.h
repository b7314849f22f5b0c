#pragma once

#include "common_forms/dialup_dont_ask.h"
#include "device_manager/main_unit.h"

// The dial-up warning's flag as the device table keeps it. Without a device table (the eject
// dialog is the main window) the flag is clear and is not stored.
class DeviceTableDontAsk final : public DialupDontAsk {
  public:
    bool get_dialup_dont_ask() const override {
        const TMainForm* table = TMainForm::existing();
        return table != nullptr && table->get_dialup_dont_ask();
    }
    void set_dialup_dont_ask() override {
        if (TMainForm* table = TMainForm::existing()) {
            table->set_dialup_dont_ask();
        }
    }
};
