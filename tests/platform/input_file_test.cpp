#include "platform/input_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iterator>

#include "tests/support/temp_folder.h"

namespace {

std::string failure_reason(const std::filesystem::path& path,
                           std::uint64_t size_limit = platform::largest_input_file) {
    platform::InputFile file(path, size_limit);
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
    // A device is never read: it may not end.
    EXPECT_EQ(failure_reason("/dev/zero"), "Not a plain file");
    EXPECT_EQ(platform::read_whole_file("/dev/zero"), std::nullopt);
    const auto link_to_device = folder.path() / "registry.reg";
    std::filesystem::create_symlink("/dev/zero", link_to_device);
    EXPECT_EQ(failure_reason(link_to_device), "Not a plain file");
    if (::geteuid() != 0) {  // root reads whatever the permissions say
        ::chmod(plain.c_str(), 0);
        EXPECT_EQ(failure_reason(plain), "Permission denied");
    }
}

TEST(InputFile, AFileLargerThanTheBoundIsRefusedAlsoWhenItsSizeIsNotKnownAhead) {
    const TempFolder folder;
    const auto file = folder.write("lang.xml", std::string(100, 'x'));
    EXPECT_EQ(failure_reason(file, 100), "");
    EXPECT_EQ(platform::read_whole_file(file, 100), std::string(100, 'x'));
    EXPECT_EQ(failure_reason(file, 99), "File too large");
    EXPECT_EQ(platform::read_whole_file(file, 99), std::nullopt);
    // A kernel file tells size 0 and holds more: the bound stops the reading itself.
    EXPECT_EQ(failure_reason("/proc/self/maps", 16), "File too large");
    EXPECT_NE(platform::read_whole_file("/proc/self/maps"), std::nullopt);
    // The default bound, for registry and language files.
    const auto oversize = folder.path() / "oversize.xml";
    std::filesystem::resize_file(folder.write("oversize.xml", ""),
                                 platform::largest_input_file + 1);
    EXPECT_EQ(failure_reason(oversize), "File too large");
    std::filesystem::resize_file(oversize, platform::largest_input_file);
    EXPECT_EQ(failure_reason(oversize), "");
}
