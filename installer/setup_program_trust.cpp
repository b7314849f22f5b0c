/*
 * Decides whether the setup program could have been changed by anyone but the trusted owner. The
 * function made by setup_program_check examines the resolved path and then the path as given; for
 * each, distrust_of_program applies fault_of to the program and then to its folders upwards, and
 * the first fault ends the search.
 */
#include "installer/setup_program_trust.h"

#include <system_error>

namespace Status {

namespace {

constexpr unsigned group_write = 020;
constexpr unsigned others_write = 002;

std::optional<Distrust::Reason> fault_of(const std::optional<FileOwnership>& ownership,
                                         unsigned trusted_owner) {
    if (!ownership) {
        return Distrust::Reason::not_checked;
    }
    if (ownership->owner != trusted_owner) {
        return Distrust::Reason::other_owner;
    }
    // Mode 0775 has the bit 020 and is refused here; 0755 has neither write bit and passes both
    // tests.
    if ((ownership->mode & group_write) != 0) {
        return Distrust::Reason::writable_by_group;
    }
    if ((ownership->mode & others_write) != 0) {
        return Distrust::Reason::writable_by_others;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Distrust> distrust_of_program(const std::filesystem::path& program,
                                            const OwnershipLookup& ownership,
                                            unsigned trusted_owner) {
    const std::optional<FileOwnership> own = ownership(program);
    if (!own) {
        // Only the program may be missing without a fault; a folder that cannot be looked up gives
        // not_checked.
        return std::nullopt;
    }
    if (const auto reason = fault_of(own, trusted_owner)) {
        return Distrust{program, *reason};
    }
    // A relative path would run out of parents before reaching the folders above the working
    // directory.
    const std::filesystem::path absolute = std::filesystem::absolute(program).lexically_normal();
    for (std::filesystem::path folder = absolute.parent_path();; folder = folder.parent_path()) {
        if (const auto reason = fault_of(ownership(folder), trusted_owner)) {
            return Distrust{folder, *reason};
        }
        // The root is its own parent, so the loop ends after the root itself has been checked.
        if (folder == folder.parent_path()) {
            return std::nullopt;
        }
    }
}

SetupProgramCheck setup_program_check(unsigned trusted_owner) {
    return [trusted_owner](const std::filesystem::path& program) -> std::optional<Distrust> {
        // Through links, the program that really runs and the folders it lies in first; then
        // the path as given, whose folders decide where the links lead.
        std::error_code error;
        const std::filesystem::path real = std::filesystem::canonical(program, error);
        if (!error) {
            if (auto distrust =
                    distrust_of_program(real, platform::file_ownership, trusted_owner)) {
                return distrust;
            }
        }
        return distrust_of_program(program, platform::file_ownership, trusted_owner);
    };
}

}  // namespace Status
