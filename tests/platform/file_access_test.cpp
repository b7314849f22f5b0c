#include "platform/file_access.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/temp_folder.h"

TEST(UnreadableReason, IsTheSystemsReasonForAnythingButAReadablePlainFile) {
    const TempFolder folder;
    const auto plain = folder.write("settings.txt", "scanner type:\t2\r\n");
    const auto empty = folder.write("empty.txt", "");
    const auto fifo = folder.path() / "fifo.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    EXPECT_EQ(platform::unreadable_reason(plain), std::nullopt);
    EXPECT_EQ(platform::unreadable_reason(empty), std::nullopt);
    EXPECT_EQ(platform::unreadable_reason(folder.path() / "missing.txt"),
              "No such file or directory");
    EXPECT_EQ(platform::unreadable_reason(folder.path()), "Is a directory");
    // Not opened, so no wait for a writer begins.
    EXPECT_EQ(platform::unreadable_reason(fifo), "Not a plain file");
    if (::geteuid() != 0) {  // root reads whatever the permissions say
        ::chmod(plain.c_str(), 0);
        EXPECT_EQ(platform::unreadable_reason(plain), "Permission denied");
    }
}
