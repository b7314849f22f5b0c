#pragma once

namespace platform {

// What the installer asks about the running system before it installs anything.
class System {
  public:
    virtual ~System() = default;

    // Whether the operating system is one the installer supports.
    virtual bool supported_version() = 0;

    // Whether the user has administrator rights, also when they are not in force at the moment.
    virtual bool is_admin() = 0;
};

}  // namespace platform
