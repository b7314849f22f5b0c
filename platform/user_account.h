#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What a process needs to run as a user: the user's ids, supplementary groups, name and home.
struct UserAccount {
    unsigned uid = 0;
    unsigned gid = 0;
    std::vector<unsigned> groups;
    std::string name;
    std::filesystem::path home;
};

// The account of the user with that id as the user database has it; none for an unknown user.
std::optional<UserAccount> user_account(unsigned uid);

}  // namespace platform
