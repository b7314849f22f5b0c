#include "platform/atomic_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace {

mode_t mode_of(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

}  // namespace

TEST(AtomicFile, NewFileTakesTheModeTheUmaskAllowsAndAnExistingFileKeepsItsMode) {
    TempFolder folder;
    const mode_t saved = ::umask(0);
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        ::umask(mask);
        const auto path = folder.path() / ("new-" + std::to_string(mask));
        ASSERT_TRUE(platform::write_file_atomically(path, "text"));
        EXPECT_EQ(mode_of(path), 0666 & ~mask) << std::oct << mask;
    }
    ::umask(saved);

    const auto existing = folder.write("existing", "old");
    std::filesystem::permissions(
        existing, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_TRUE(platform::write_file_atomically(existing, "new"));
    EXPECT_EQ(mode_of(existing), mode_t{0600});
}
