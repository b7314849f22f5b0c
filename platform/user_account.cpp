#include "platform/user_account.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace platform {

std::optional<UserAccount> user_account(unsigned uid) {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
        return std::nullopt;
    }
    UserAccount account{uid, entry.pw_gid, {}, entry.pw_name, entry.pw_dir};
    std::vector<gid_t> groups(64);
    int count = static_cast<int>(groups.size());
    while (::getgrouplist(entry.pw_name, entry.pw_gid, groups.data(), &count) < 0) {
        if (static_cast<std::size_t>(count) <= groups.size()) {
            return std::nullopt;  // cannot grow: the list cannot be read
        }
        groups.resize(static_cast<std::size_t>(count));
    }
    account.groups.assign(groups.begin(), groups.begin() + count);
    return account;
}

}  // namespace platform
