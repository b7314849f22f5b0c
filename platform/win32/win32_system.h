#pragma once

#include <windows.h>

#include "platform/system.h"

namespace platform {

// Windows from 2000 on (the NT family, major version 5 and later) is supported. Administrator
// rights are those of an elevated token: an administrator's filtered token holds the
// Administrators group deny-only, which grants nothing, so it does not count.
class Win32System final : public System {
  public:
    bool supported_version() override;
    bool is_admin() override;
};

// Whether the token (opened for query) is elevated; false when it cannot be read.
bool is_elevated(HANDLE token);

}  // namespace platform
