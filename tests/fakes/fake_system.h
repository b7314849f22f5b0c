#pragma once

#include "platform/system.h"

namespace platform {

// A system with fixed answers, for tests.
class FakeSystem final : public System {
  public:
    bool supported = true;
    bool admin = true;

    bool supported_version() override { return supported; }
    bool is_admin() override { return admin; }
};

}  // namespace platform
