#pragma once

namespace Status {

class Manager;

// Creates the seven steps of the installer in index order.
void create_steps(Manager& manager);

}  // namespace Status
