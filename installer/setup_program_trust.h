#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/file_ownership.h"

namespace Status {

using platform::FileOwnership;

// The owner and permissions of a path, links followed; nothing when it cannot be looked up.
using OwnershipLookup =
    std::function<std::optional<FileOwnership>(const std::filesystem::path& path)>;

// Why a program must not be run with the trusted owner's rights.
struct Distrust {
    enum class Reason { other_owner, writable_by_group, writable_by_others, not_checked };
    std::filesystem::path path;  // the program or the folder that is at fault
    Reason reason;
};

// Refuses a program that others could have changed, as sudo and ssh refuse such files: the
// program, and every folder from it up to the root, must belong to the trusted owner and be
// writable by neither group nor others. The nearest offender is named. A program that cannot be
// looked up is not refused here: it cannot be started either.
std::optional<Distrust> distrust_of_program(const std::filesystem::path& program,
                                            const OwnershipLookup& ownership,
                                            unsigned trusted_owner);

// The same check made before the setup program is run as root; empty when the installer does
// not run as root and so gives the setup program no rights it does not have.
using SetupProgramCheck = std::function<std::optional<Distrust>(const std::filesystem::path&)>;

// The check of the program as given and, through any links, of the program that really runs,
// on the real files, for the given owner (root: 0).
SetupProgramCheck setup_program_check(unsigned trusted_owner);

}  // namespace Status
