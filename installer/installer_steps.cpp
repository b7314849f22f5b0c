/*
 * Builds the wizard's pages and hands each one over to the manager it was constructed with.
 */
#include "installer/installer_steps.h"

#include "installer/driver_steps.h"
#include "installer/final_steps.h"
#include "installer/status_manager.h"

namespace Status {

void create_steps(Manager& manager) {
    // Keep the calls in the order of the index that each constructor passes to Item, from 0 for
    // the welcome page to 6 for the final one.
    manager.add(std::make_unique<Item_Welcome>(manager));
    manager.add(std::make_unique<Item_InstallUsbDriver>(manager));
    manager.add(std::make_unique<Item_ConnectUsbDriverAsk>(manager));
    manager.add(std::make_unique<Item_ConnectUsbDriver>(manager));
    manager.add(std::make_unique<Item_ShowFoundDevice>(manager));
    manager.add(std::make_unique<Item_CheckWindowsSetting>(manager));
    manager.add(std::make_unique<Item_Finish>(manager));
}

}  // namespace Status
