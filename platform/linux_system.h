#pragma once

#include "platform/system.h"

namespace platform {

// Every Linux system is supported. An administrator is root (effective uid 0) or a member of one
// of the groups "sudo", "wheel" or "admin", who may use sudo even when not running under it.
class LinuxSystem final : public System {
  public:
    bool supported_version() override { return true; }
    bool is_admin() override;
};

}  // namespace platform
