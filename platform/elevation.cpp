#include "platform/elevation.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>

namespace platform {

namespace {

std::optional<unsigned> user_id(const std::string& text) {
    unsigned uid = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, uid);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return uid;
}

}  // namespace

ProcessUsers current_process_users() {
    ProcessUsers users{::getuid(), ::geteuid(), std::nullopt};
    if (const char* pkexec_uid = std::getenv("PKEXEC_UID")) {
        users.pkexec_uid = pkexec_uid;
    }
    return users;
}

Elevation elevation_of(const ProcessUsers& users) {
    if (users.pkexec_uid) {
        const std::optional<unsigned> caller = user_id(*users.pkexec_uid);
        if (caller && *caller == users.effective_uid) {
            return {};
        }
        return {true, caller};
    }
    if (users.effective_uid == 0 && users.real_uid != 0) {
        return {true, users.real_uid};
    }
    return {};
}

int toolkit_argument_count(int argc, const Elevation& elevation) {
    return elevation.for_another_user && argc > 1 ? 1 : argc;
}

void keep_new_files_unwritable_by_others() {
    ::umask(022);
}

}  // namespace platform
