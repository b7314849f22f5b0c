#pragma once

#include "installer/next_waiting_item.h"
#include "installer/status_item.h"

namespace platform {
class InternetSettings;
}  // namespace platform

namespace Status {

// Whether the internet is reached through a proxy: access type preconfigured (0) or proxy (3).
// Settings that cannot be read count as no proxy.
bool proxy_in_use(platform::InternetSettings& settings);

// Step 4: the scanner found, or that none was; Next then retries the connection.
class Item_ShowFoundDevice final : public NextWaitingItem {
  public:
    explicit Item_ShowFoundDevice(Manager& manager) : NextWaitingItem(manager, 4, "present") {}
    bool on_next(Wizard& wizard) override;

  protected:
    void write_messages(Wizard& wizard) override;
};

// Step 5: the proxy and automatic dial-up settings that would keep a browser from the scanner.
class Item_CheckWindowsSetting final : public Item {
  public:
    explicit Item_CheckWindowsSetting(Manager& manager)
        : Item(manager, 5, "check_windows_setting") {}
    bool enter(Wizard& wizard) override;
};

// Step 6: the final page, with the texts of a cancelled run after a cancellation.
class Item_Finish final : public Item {
  public:
    explicit Item_Finish(Manager& manager) : Item(manager, 6, "finish") {}
    std::string description() const override;
    bool enter(Wizard& wizard) override;
};

}  // namespace Status
