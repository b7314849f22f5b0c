/*
 * Exercises platform::write_file_atomically on real files in temporary folders. The tests follow a
 * write through its temporary file beside the target and the rename that puts it in place, and
 * check what is left in the folder afterwards. They also cover targets that cannot simply be
 * replaced, such as a FIFO or the standard output. Some tests change state of the whole process,
 * the umask or descriptor 1, and put it back before they go on; others fork, so that a kill or a
 * change of user stays in the child.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>

#include "tests/support/failing_calls.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unusual_targets.h"

namespace {

// Masking with 07777 drops the file type and keeps the permission, set-id and sticky bits. stat
// follows links, and if it fails the zeroed struct yields mode 0 besides the failed expectation.
mode_t mode_of(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

}  // namespace

TEST(AtomicFile, NewFileTakesTheModeTheUmaskAllowsAndAnExistingFileKeepsItsMode) {
    TempFolder folder;
    // umask can only be read by setting it, so the 0 here is a throwaway value that the loop
    // replaces.
    const mode_t saved = ::umask(0);
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        ::umask(mask);
        // The number is decimal, so mask 022 gives "new-18". Each mask needs a name of its own,
        // because a file that already exists would keep its mode.
        const auto path = folder.path() / ("new-" + std::to_string(mask));
        ASSERT_TRUE(platform::write_file_atomically(path, "text"));
        // Mask 022 leaves 0644, 077 leaves 0600 and 002 leaves 0664.
        EXPECT_EQ(mode_of(path), 0666 & ~mask) << std::oct << mask;
    }
    ::umask(saved);

    const auto existing = folder.write("existing", "old");
    std::filesystem::permissions(
        existing, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_TRUE(platform::write_file_atomically(existing, "new"));
    EXPECT_EQ(mode_of(existing), mode_t{0600});
}

TEST(AtomicFile, WritesIntoWhatIsNoPlainFileAndKeepsOwnerAndModeOfWhatItReplaces) {
    write_onto_special_targets({"write_file_atomically", "settings.txt", "old contents",
                                [](const std::filesystem::path& path) {
                                    return platform::write_file_atomically(path, "new contents");
                                }});
}

TEST(AtomicFile, AFileThatIsTheStandardOutputTakesTheTextAfterWhatWasPrinted) {
    TempFolder folder;
    const auto output = folder.write("output.txt", "");
    // Text already buffered must go to the real output before descriptor 1 is pointed at the file.
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    ASSERT_GE(saved, 0);
    const int redirected = ::open(output.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(redirected, 0);
    ::dup2(redirected, STDOUT_FILENO);
    ::close(redirected);
    // This text may still sit in stdio's buffer when the writer is called, so the expected order
    // also requires that it reaches the file before "written".
    std::printf("printed first\n");
    const bool through_link = platform::write_file_atomically("/dev/stdout", "written\n");
    const bool by_name = platform::write_file_atomically(output, "again\n");
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);

    // The results are checked only after descriptor 1 is restored, so that a failure message does
    // not land in output.txt.
    EXPECT_TRUE(through_link);
    EXPECT_TRUE(by_name);
    EXPECT_EQ(read_file(output), "printed first\nwritten\nagain\n");
}

TEST(AtomicFile, AFifoWithoutAReaderIsRefusedAtOnce) {
    TempFolder folder;
    const auto fifo = folder.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::error_code error;
    EXPECT_FALSE(platform::write_file_atomically(fifo, "text", error));
    // This is ENXIO, which a non-blocking open for writing gives on a FIFO that nobody reads. A
    // blocking open would hang the test instead.
    EXPECT_EQ(error, std::errc::no_such_device_or_address) << error.message();
    EXPECT_TRUE(S_ISFIFO(lstat_of(fifo).st_mode));
}

TEST(AtomicFile, AWriteStoppedBeforeItsRenameIsCleanedUpByTheNextWriteOfTheSameFile) {
    TempFolder folder;
    const auto target = folder.write("settings.txt", "old contents");
    // Killed at its rename, the child leaves its temporary file beside the target.
    const pid_t child = ::fork();
    if (child == 0) {
        // The calls are fchmod, write, fsync, close and rename.
        failing_calls::stop_at_call(5, failing_calls::Stop::kill, 1 << 20);
        platform::write_file_atomically(target, "new contents");
        // Reached only if the kill did not happen; the parent then sees a normal exit and
        // WIFSIGNALED fails. _exit also keeps the child from running the parent's destructors and
        // exit handlers.
        _exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(read_file(target), "old contents");
    ASSERT_EQ(entries_in(folder.path()), 2u);
    std::string stale;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path() != target) {
            stale = entry.path().filename().string();
        }
    }
    EXPECT_TRUE(stale.starts_with(".settings.txt.vandor-tmp-")) << stale;

    // A lock taken with flock ends with the process that held it, so nothing marks the dead
    // child's file as in use.
    ASSERT_TRUE(platform::write_file_atomically(target, "newer contents"));
    EXPECT_EQ(read_file(target), "newer contents");
    EXPECT_EQ(entries_in(folder.path()), 1u);
}

TEST(AtomicFile, TheCleanUpTakesOnlyStaleTemporaryFilesOfItsOwnTarget) {
    TempFolder folder;
    const auto target = folder.write("settings.txt", "old contents");
    const auto temporary = [&folder](const char* random) {
        return folder.path() / (std::string(".settings.txt.vandor-tmp-") + random);
    };
    folder.write(temporary("abc123").filename(), "stale");
    // The first name ends in five characters where "abc123" has six. The last is the file that the
    // symbolic link below points to, so a removal that followed the link would show here.
    const std::filesystem::path kept[] = {
        folder.write(".settings.txt.vandor-tmp-abc12", "not of the pattern"),
        folder.write(".other.txt.vandor-tmp-abc123", "another target's"),
        folder.write("settings.txt.abc123", "not the writer's"),
        folder.write("linked", "what a link names"),
    };
    std::filesystem::create_directory(temporary("dir123"));
    std::filesystem::create_symlink(kept[3], temporary("lnk123"));
    // A write in progress holds its file locked.
    const auto in_progress = folder.write(temporary("lck123").filename(), "being written");
    // flock belongs to the open file description, so this lock also conflicts with a separate open
    // of the file in the same process. It must be held until the write has returned.
    const int locked = ::open(in_progress.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(locked, LOCK_EX), 0);
    // Four kept files and these four make 8; the stale "abc123" is not counted because it must go.
    std::size_t expected_entries = std::size(kept) + 4;  // the target, folder, link, locked file
    // Only root can give a file to another user, so the ninth entry exists only in a run as root.
    if (::geteuid() == 0) {
        const auto others = folder.write(temporary("oth123").filename(), "another user's");
        ASSERT_EQ(::chown(others.c_str(), 65534, 65534), 0);
        ++expected_entries;
    }

    ASSERT_TRUE(platform::write_file_atomically(target, "new contents"));
    ::close(locked);
    EXPECT_FALSE(std::filesystem::exists(temporary("abc123")));
    EXPECT_EQ(entries_in(folder.path()), expected_entries);
    for (const auto& path : kept) {
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
    }
    EXPECT_TRUE(std::filesystem::is_directory(temporary("dir123")));
    EXPECT_TRUE(std::filesystem::is_symlink(temporary("lnk123")));
    EXPECT_EQ(read_file(in_progress), "being written");
}

TEST(AtomicFile, ALongFileNameStillGetsATemporaryFileBesideIt) {
    TempFolder folder;
    // The name is already as long as a file name may be. With NAME_MAX at 255, adding the dot,
    // ".vandor-tmp-" and six characters would make 274, so the temporary name cannot carry the
    // whole target name.
    const auto target = folder.path() / std::string(NAME_MAX, 'n');
    ASSERT_TRUE(platform::write_file_atomically(target, "first"));
    ASSERT_TRUE(platform::write_file_atomically(target, "second"));
    EXPECT_EQ(read_file(target), "second");
    EXPECT_EQ(entries_in(folder.path()), 1u);
}

// Someone who is not root cannot give the new file away: saving over another user's file in a
// folder they may write goes on, as a rename always did, and the file becomes theirs.
TEST(AtomicFile, AUserSavingOverAnotherUsersFileKeepsTheSave) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to act as two users";
    }
    TempFolder folder;
    // The child runs as another user and needs write permission on the folder to create and rename
    // a file there.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    const auto shared = folder.write("shared.txt", "old");
    ASSERT_EQ(::chown(shared.c_str(), 1, 1), 0);
    ::chmod(shared.c_str(), 0666);
    const uid_t nobody = 65534;
    const pid_t child = ::fork();
    if (child == 0) {
        // The group has to change first, since after setuid the process no longer has the right to
        // change it. If either step fails, nothing is written and the child exits with 1.
        const bool saved = ::setgid(nobody) == 0 && ::setuid(nobody) == 0 &&
                           platform::write_file_atomically(shared, "new");
        ::_exit(saved ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(read_file(shared), "new");
    struct stat info {};
    ASSERT_EQ(::stat(shared.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, nobody);
    // The old mode is carried over even though the owner changes; a new file under umask 022 would
    // have 0644.
    EXPECT_EQ(info.st_mode & 07777, 0666u);
}
