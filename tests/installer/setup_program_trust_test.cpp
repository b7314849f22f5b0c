/*
 * Tests the check that decides whether a setup program may be run: the program and the folders
 * above it up to / must belong to the given owner and be writable by neither group nor others. The
 * first three tests describe an installed tree as a map from path to owner and mode, and hand it
 * to the check as a lookup function, so they need no rights on the machine. The last test runs the
 * same rules on real files in a temporary folder.
 */
#include "installer/setup_program_trust.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

using Reason = Status::Distrust::Reason;
using Files = std::map<std::string, Status::FileOwnership>;

constexpr unsigned root = 0;
constexpr unsigned nobody = 65534;
const std::string program = "/opt/vandor/driver/Setup";

// The installed tree as root leaves it, with one path changed.
Files installed_with(const std::string& path, Status::FileOwnership ownership) {
    Files files{{"/", {root, 0755}},
                {"/opt", {root, 0755}},
                {"/opt/vandor", {root, 0755}},
                {"/opt/vandor/driver", {root, 0755}},
                {program, {root, 0755}}};
    // An empty path asks for the unchanged tree, so no entry is added for it.
    if (path.empty()) {
        return files;
    }
    files[path] = ownership;
    return files;
}

// The lambda owns its own map, so a test can go on changing its Files after making a lookup. A
// path without an entry gives nullopt, as a file that cannot be looked up would.
Status::OwnershipLookup looked_up_in(Files files) {
    return [files = std::move(files)](const std::filesystem::path& path) {
        const auto found = files.find(path.string());
        return found == files.end() ? std::nullopt
                                    : std::optional<Status::FileOwnership>(found->second);
    };
}

}  // namespace

TEST(SetupProgramTrust, RefusesWhatAnyoneButTheTrustedOwnerCouldChange) {
    struct Case {
        std::string changed;
        Status::FileOwnership ownership;
        std::optional<std::string> faulty_path;
        Reason reason = Reason::not_checked;
    };
    // The owner is judged before the mode, so nobody with 0777 gives other_owner, and the group
    // bit before the others bit, so 0777 on /opt gives writable_by_group. 04711 passes because
    // 0711 has neither write bit of 0022. The sticky bit in 01777 does not excuse a writable
    // folder.
    const Case cases[] = {
        {"", {}, std::nullopt},
        {program, {nobody, 0777}, program, Reason::other_owner},
        {program, {root, 0775}, program, Reason::writable_by_group},
        {program, {root, 0757}, program, Reason::writable_by_others},
        {program, {root, 04711}, std::nullopt},
        {"/opt/vandor/driver", {1000, 0755}, "/opt/vandor/driver", Reason::other_owner},
        {"/opt", {root, 0777}, "/opt", Reason::writable_by_group},
        {"/", {root, 01777}, "/", Reason::writable_by_group},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changed);
        const auto distrust = Status::distrust_of_program(
            program, looked_up_in(installed_with(c.changed, c.ownership)), root);
        ASSERT_EQ(distrust.has_value(), c.faulty_path.has_value());
        if (distrust) {
            EXPECT_EQ(distrust->path, *c.faulty_path);
            EXPECT_EQ(distrust->reason, c.reason);
        }
    }
}

TEST(SetupProgramTrust, NamesTheNearestOffenderAndTrustsTheGivenOwnerOnly) {
    // Both the program and /opt are at fault here; the one nearest the program must be reported.
    Files files = installed_with(program, {nobody, 0777});
    files["/opt"] = {nobody, 0777};
    const auto nearest = Status::distrust_of_program(program, looked_up_in(files), root);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->path, program);

    // The same tree with the same modes, but all owned by user 1000: accepted when 1000 is the
    // trusted owner, refused when root is. Root has no built-in privilege in the check.
    Files users;
    for (auto& [path, ownership] : installed_with("", {})) {
        users[path] = {1000, ownership.mode};
    }
    EXPECT_FALSE(Status::distrust_of_program(program, looked_up_in(users), 1000));
    EXPECT_TRUE(Status::distrust_of_program(program, looked_up_in(users), root));
}

TEST(SetupProgramTrust, AFolderThatCannotBeLookedUpIsRefusedAMissingProgramIsNot) {
    Files files = installed_with("", {});
    // The program and its own folder still pass, so the check gets as far as the missing entry and
    // names it.
    files.erase("/opt/vandor");
    const auto unchecked = Status::distrust_of_program(program, looked_up_in(files), root);
    ASSERT_TRUE(unchecked);
    EXPECT_EQ(unchecked->path, "/opt/vandor");
    EXPECT_EQ(unchecked->reason, Reason::not_checked);
    // /opt/vandor is still missing, yet there is no distrust: a missing program settles the answer
    // before the folders count.
    files.erase(program);
    EXPECT_FALSE(Status::distrust_of_program(program, looked_up_in(files), root));
}

// The real files: owners and modes as stat reports them, and links followed to the program
// that really runs. The folders above the test's own are not the test's to set, so every case
// has its offender below them.
TEST(SetupProgramTrust, ChecksTheRealFilesAndWhatALinkLeadsTo) {
    const unsigned me = ::geteuid();
    TempFolder folder;
    const auto setup = folder.write("driver/VandorVrxUsbSetup/Vandor_VRX_Setup", "#!/bin/sh\n");
    const auto setup_folder = setup.parent_path();
    std::filesystem::permissions(setup, std::filesystem::perms(0755));
    // The modes are set explicitly, so the result does not depend on the umask. The program itself
    // passes with 0755, which leaves its folder as the nearest offender.
    std::filesystem::permissions(setup_folder, std::filesystem::perms(0775));
    const Status::SetupProgramCheck check = Status::setup_program_check(me);
    auto distrust = check(setup);
    ASSERT_TRUE(distrust);
    EXPECT_EQ(distrust->path, setup_folder);
    EXPECT_EQ(distrust->reason, Reason::writable_by_group);

    // The link's own folder is put right first, so only the folder of the link's target can be at
    // fault below.
    std::filesystem::permissions(setup_folder, std::filesystem::perms(0755));
    const auto elsewhere = folder.write("elsewhere/Vandor_VRX_Setup", "#!/bin/sh\n");
    std::filesystem::permissions(elsewhere, std::filesystem::perms(0755));
    std::filesystem::permissions(elsewhere.parent_path(), std::filesystem::perms(0757));
    std::filesystem::remove(setup);
    std::filesystem::create_symlink(elsewhere, setup);
    distrust = check(setup);
    ASSERT_TRUE(distrust);
    EXPECT_EQ(distrust->path, elsewhere.parent_path());
    EXPECT_EQ(distrust->reason, Reason::writable_by_others);

    if (me != root) {
        GTEST_SKIP() << "a setup program owned by nobody can only be made by root";
    }
    // The link has to go first, so that the new program is a file of its own in the folder already
    // set to 0755.
    std::filesystem::remove(setup);
    folder.write("driver/VandorVrxUsbSetup/Vandor_VRX_Setup", "#!/bin/sh\n");
    std::filesystem::permissions(setup, std::filesystem::perms(0777));
    ASSERT_EQ(::chown(setup.c_str(), nobody, nobody), 0);
    distrust = Status::setup_program_check(root)(setup);
    ASSERT_TRUE(distrust);
    EXPECT_EQ(distrust->path, setup);
    EXPECT_EQ(distrust->reason, Reason::other_owner);
}
