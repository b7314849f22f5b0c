#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/child_process.h"
#include "platform/desktop_shell.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(ChildProcess, ReportsExitStatusOutputAndWorkingDirectory) {
    TempFolder folder;
    platform::ChildProcessOptions options;
    options.capture_output = true;
    options.working_directory = folder.path();
    const auto result = platform::run_child_process({"sh", "-c", "pwd; exit 3"}, options);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->exit_status, 3);
    EXPECT_EQ(result->output, folder.path().string() + "\n");

    EXPECT_FALSE(platform::run_child_process({"no-such-program-here"}));
    EXPECT_FALSE(platform::run_child_process({}));
}

TEST(DesktopShell, RunsAProgramAndWaitsForItsEnd) {
    TempFolder folder;
    platform::DesktopShell shell;
    EXPECT_TRUE(
        shell.run_and_wait("sh", {"-c", "sleep 0.2; echo done > result"}, folder.path().string()));
    EXPECT_EQ(read_file(folder.path() / "result"), "done\n");
    EXPECT_FALSE(shell.run_and_wait((folder.path() / "missing").string(), {}, ""));
}

TEST(DesktopShell, OpenHandsTheTargetToXdgOpenAsOneArgument) {
    // A stand-in xdg-open, found first in PATH, writes down the arguments it was given.
    TempFolder folder;
    const auto recorder = folder.write("bin/xdg-open",
                                       "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"$0.args.tmp\"\n"
                                       "mv \"$0.args.tmp\" \"$0.args\"\n");
    ::chmod(recorder.c_str(), 0755);
    ::setenv("PATH", ((folder.path() / "bin").string() + ":" + std::getenv("PATH")).c_str(), 1);

    const std::string target = "http://10.0.0.5/$(touch pwned) ;touch pwned2 'q\" x";
    platform::DesktopShell().open(target);

    const auto args = folder.path() / "bin" / "xdg-open.args";
    for (int i = 0; i < 500 && !std::filesystem::exists(args); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(read_file(args), "1|" + target + "|");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "bin" / "pwned"));
}

}  // namespace
