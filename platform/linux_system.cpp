#include "platform/linux_system.h"

#include <unistd.h>

namespace platform {

bool LinuxSystem::is_admin() {
    return geteuid() == 0;
}

}  // namespace platform
