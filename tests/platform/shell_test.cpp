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
    EXPECT_TRUE(platform::DesktopShell().open(target));

    const auto args = folder.path() / "bin" / "xdg-open.args";
    for (int i = 0; i < 500 && !std::filesystem::exists(args); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(read_file(args), "1|" + target + "|");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "bin" / "pwned"));
}

TEST(DesktopShell, OpenGivesXdgOpensExitStatusAndCountsOneStillBusyAsOpened) {
    TempFolder folder;
    const std::string bin = (folder.path() / "bin").string();
    const std::string path = std::getenv("PATH");
    struct Case {
        const char* what;
        const char* script;  // the stand-in xdg-open; empty: there is none
        bool opened;
    };
    const Case cases[] = {
        {"handed on", "exit 0", true},
        {"no program set up for the address", "echo 'no method available' >&2; exit 3", false},
        {"the program set up could not start", "exit 4", false},
        {"runs the program it started until that ends", "sleep 5", true},
        {"not installed", "", false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(bin);
        if (*c.script != '\0') {
            const auto opener =
                folder.write("bin/xdg-open", std::string("#!/bin/sh\n") + c.script + "\n");
            ::chmod(opener.c_str(), 0755);
        }
        // Only the stand-in's folder and the system's shell folders, so that no real xdg-open
        // is found.
        ::setenv("PATH", (bin + ":/usr/bin:/bin").c_str(), 1);
        if (*c.script == '\0' && std::filesystem::exists("/usr/bin/xdg-open")) {
            ::setenv("PATH", bin.c_str(), 1);
        }
        const auto start = std::chrono::steady_clock::now();
        const bool opened =
            platform::DesktopShell(std::chrono::milliseconds(300)).open("http://10.0.0.5");
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(opened, c.opened) << c.what;
        EXPECT_LT(took, std::chrono::seconds(3)) << c.what << ": the wait is bounded";
    }
    ::setenv("PATH", path.c_str(), 1);
}

}  // namespace
