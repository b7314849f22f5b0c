// The Windows form of the atomic file write: a file replaced whole or not at all, what is no file
// written in place, and no temporary file left behind.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "tests/support/temp_folder.h"

namespace {

// Directory iteration has no set order, so the names are sorted to be compared with a fixed list.
// Names with a leading dot are included, which is how temporaries show up.
std::vector<std::string> names_in(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Win32AtomicFile, WritesANewFileAndReplacesAnExistingOneLeavingNoTemporary) {
    TempFolder folder;
    const auto path = folder.path() / "settings.txt";
    ASSERT_TRUE(platform::write_file_atomically(path, "first\r\n"));
    EXPECT_EQ(read_file(path), "first\r\n");

    std::error_code error;
    // The second text is one byte shorter than the first, 6 against 7, so a write over the old
    // bytes without truncation would leave a tail.
    ASSERT_TRUE(platform::write_file_atomically(path, "second", error)) << error.message();
    EXPECT_EQ(read_file(path), "second");
    EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"settings.txt"});
}

TEST(Win32AtomicFile, RefusesAFolderAReadOnlyFileAndAMissingFolderLeavingThemAsTheyWere) {
    TempFolder folder;
    const auto read_only = folder.write("kept.txt", "old");
    SetFileAttributesW(read_only.c_str(), FILE_ATTRIBUTE_READONLY);
    std::filesystem::create_directory(folder.path() / "sub");

    std::error_code error;
    EXPECT_FALSE(platform::write_file_atomically(folder.path() / "sub", "x", error));
    // The error is compared with a portable condition, so the Windows code behind it may differ as
    // long as it maps to that condition.
    EXPECT_EQ(error, std::errc::is_a_directory);
    EXPECT_FALSE(platform::write_file_atomically(read_only, "new", error));
    EXPECT_EQ(error, std::errc::permission_denied);
    EXPECT_FALSE(platform::write_file_atomically(folder.path() / "absent" / "f.txt", "x", error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);

    EXPECT_EQ(read_file(read_only), "old");
    EXPECT_EQ(names_in(folder.path()), (std::vector<std::string>{"kept.txt", "sub"}));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "sub"));
    // Windows refuses to delete a file that has the read-only attribute, so it is taken off once
    // the checks are done.
    SetFileAttributesW(read_only.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(Win32AtomicFile, TheNullDeviceTakesTheTextInPlace) {
    std::error_code error;
    // A device cannot be replaced by renaming a file over it, so success here means the text went
    // to the device itself.
    EXPECT_TRUE(platform::write_file_atomically("NUL", "text", error)) << error.message();
}

TEST(Win32AtomicFile, LeftOverTemporariesGoButOneThatAnotherWriteHoldsStays) {
    TempFolder folder;
    // A temporary carries its target's name before the ".vandor-tmp-" part. Writing report.txt
    // therefore concerns this one and the next, but not the one for other.txt.
    const auto stale = folder.write(".report.txt.vandor-tmp-0a1b2c", "stopped");
    const auto held = folder.write(".report.txt.vandor-tmp-3d4e5f", "being written");
    folder.write(".other.txt.vandor-tmp-000000", "another file's");
    // Share mode 0 lets nobody else open or delete the file while this handle is open, which is
    // how a write in progress looks to another writer.
    const HANDLE writer =
        CreateFileW(held.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);

    ASSERT_TRUE(platform::write_file_atomically(folder.path() / "report.txt", "done"));
    // Closed only after the write, since the file has to be held while leftovers are being
    // removed.
    CloseHandle(writer);
    EXPECT_EQ(names_in(folder.path()),
              (std::vector<std::string>{".other.txt.vandor-tmp-000000",
                                        ".report.txt.vandor-tmp-3d4e5f", "report.txt"}));
}

}  // namespace
