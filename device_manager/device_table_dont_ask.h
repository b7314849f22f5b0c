#pragma once

#include "common_forms/dialup_dont_ask.h"
#include "common_logic/registry_settings.h"
#include "platform/registry.h"

// The dial-up warning's "don't ask again" flag as the device manager keeps it: read from the
// current user's registry when it is made, stored there when set.
class DeviceTableDontAsk final : public DialupDontAsk {
  public:
    explicit DeviceTableDontAsk(platform::Registry& registry)
        : registry_(registry), dont_ask_(read_dialup_dont_ask(registry)) {}

    bool get_dialup_dont_ask() const override { return dont_ask_; }
    void set_dialup_dont_ask() override {
        write_dialup_dont_ask(registry_);
        dont_ask_ = true;
    }

  private:
    platform::Registry& registry_;
    bool dont_ask_;
};
