#include "platform/linux_system.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

// Asks is_admin in a child process that runs as `nobody` with the given supplementary groups.
bool admin_as_nobody(const std::vector<gid_t>& groups) {
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t nobody = 65534;
        if (setgroups(groups.size(), groups.data()) != 0 ||
            setresgid(nobody, nobody, nobody) != 0 || setresuid(nobody, nobody, nobody) != 0) {
            _exit(2);
        }
        _exit(platform::LinuxSystem().is_admin() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not become nobody";
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST(LinuxSystem, OnlyARootProcessIsAnAdministrator) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can run a check as another user";
    }
    EXPECT_TRUE(platform::LinuxSystem().supported_version());
    EXPECT_TRUE(platform::LinuxSystem().is_admin());
    EXPECT_FALSE(admin_as_nobody({}));
    // A member of an administrator group who has not been elevated has no rights.
    for (const char* name : {"sudo", "wheel", "admin"}) {
        if (const group* entry = getgrnam(name)) {
            EXPECT_FALSE(admin_as_nobody({entry->gr_gid})) << name;
        }
    }
}

}  // namespace
