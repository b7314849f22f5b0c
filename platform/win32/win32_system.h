#pragma once

#include <windows.h>

#include "platform/system.h"

namespace platform {

// Windows from 2000 on (the NT family, major version 5 and later) is supported. An
// administrator's token holds the built-in Administrators group (S-1-5-32-544), enabled in an
// elevated process and deny-only in a filtered one; either counts.
class Win32System final : public System {
  public:
    bool supported_version() override;
    bool is_admin() override;
};

// Whether one of the groups is the built-in Administrators group, whatever its attributes.
bool holds_administrators(const TOKEN_GROUPS& groups);

}  // namespace platform
