#pragma once

#include "platform/system.h"

namespace platform {

// Every Linux system is supported. An administrator is a process running as root (effective uid
// 0), as an elevated process is: membership of "sudo" or "wheel" gives no rights until the
// program is started through sudo or pkexec.
class LinuxSystem final : public System {
  public:
    bool supported_version() override { return true; }
    bool is_admin() override;
};

}  // namespace platform
