#include "platform/input_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iterator>

#include "tests/support/temp_folder.h"

namespace {

std::string failure_reason(const std::filesystem::path& path) {
    platform::InputFile file(path);
    std::string contents(std::istreambuf_iterator<char>(&file), {});
    return file.failure_reason();
}

}  // namespace

TEST(InputFile, FailsWithTheSystemsReasonForAnythingButAReadableFile) {
    const TempFolder folder;
    const auto plain = folder.write("settings.txt", "scanner type:\t2\r\n");
    const auto empty = folder.write("empty.txt", "");
    const auto fifo = folder.path() / "fifo.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    EXPECT_EQ(failure_reason(plain), "");
    EXPECT_EQ(platform::read_whole_file(plain), "scanner type:\t2\r\n");
    EXPECT_EQ(failure_reason(empty), "");
    EXPECT_EQ(platform::read_whole_file(empty), "");
    EXPECT_EQ(failure_reason(folder.path() / "missing.txt"), "No such file or directory");
    EXPECT_EQ(failure_reason(folder.path()), "Is a directory");
    EXPECT_EQ(platform::read_whole_file(folder.path()), std::nullopt);
    // Not opened, so no wait for a writer begins.
    EXPECT_EQ(failure_reason(fifo), "Not a plain file");
    if (::geteuid() != 0) {  // root reads whatever the permissions say
        ::chmod(plain.c_str(), 0);
        EXPECT_EQ(failure_reason(plain), "Permission denied");
    }
}
