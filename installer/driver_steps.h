#pragma once

#include <string>
#include <vector>

#include "installer/next_waiting_item.h"
#include "installer/status_item.h"

namespace Status {

// The texts that name the scanner's network adapter in its description, in the order tried.
const std::vector<std::string>& installer_adapter_names();

// Step 0: the welcome page, waiting for Start.
class Item_Welcome final : public Item {
  public:
    explicit Item_Welcome(Manager& manager) : Item(manager, 0, "welcome") {}
    bool enter(Wizard& wizard) override;
    bool leave(Wizard& wizard) override;
};

// Step 1: runs the driver package's setup program and goes on to step 2 by itself.
class Item_InstallUsbDriver final : public Item {
  public:
    explicit Item_InstallUsbDriver(Manager& manager) : Item(manager, 1, "install_usb_driver") {}
    bool enter(Wizard& wizard) override;
    bool leave(Wizard& wizard) override;
};

// Step 2: asks to connect the scanner, waiting for Next.
class Item_ConnectUsbDriverAsk final : public NextWaitingItem {
  public:
    explicit Item_ConnectUsbDriverAsk(Manager& manager)
        : NextWaitingItem(manager, 2, "connect_usb_driver_ask") {}

  protected:
    void write_messages(Wizard& wizard) override;
};

// Step 3: waits up to a minute for the scanner's adapter, then up to a minute for the scanner to
// answer the discovery, and goes on to step 4 with device_missing telling the outcome.
class Item_ConnectUsbDriver final : public Item {
  public:
    explicit Item_ConnectUsbDriver(Manager& manager) : Item(manager, 3, "connect_usb_driver") {}
    bool enter(Wizard& wizard) override;
    bool leave(Wizard& wizard) override;
};

}  // namespace Status
