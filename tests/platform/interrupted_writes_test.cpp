#include <gtest/gtest.h>

#include "platform/file_registry.h"
#include "tests/support/stopped_writes.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::FileRegistry;
using platform::RegistryRoot;
using platform::RegistryValue;

constexpr std::string_view key = "\\Software\\Vandor\\ZenkDeviceManager";

}  // namespace

TEST(InterruptedWrites, ARegistryWriteStoppedAnywhereLeavesTheOldFileOrTheNewOneWhole) {
    TempFolder folder;
    FileRegistry registry{folder.path() / "machine", folder.path() / "user"};
    ASSERT_TRUE(registry.open_key(RegistryRoot::current_user, key, true));
    ASSERT_TRUE(registry.write_value(RegistryRoot::current_user, key, "language",
                                     RegistryValue::of_text("de_2")));
    const auto file = registry.file_of(RegistryRoot::current_user);
    const std::string old_contents = read_file(file);
    const auto write = [&registry] {
        return registry.write_value(RegistryRoot::current_user, key, "dialup_dont_ask",
                                    RegistryValue::of_number(1));
    };
    ASSERT_TRUE(write());
    const std::string new_contents = read_file(file);

    for (const failing_calls::Stop how : {failing_calls::Stop::fail, failing_calls::Stop::kill}) {
        const StoppedWrites runs =
            stop_writer_at_every_call(file, old_contents, new_contents, how, write);
        EXPECT_GT(runs.old_file, 10);
        EXPECT_GT(runs.new_file, 0);
    }
}
