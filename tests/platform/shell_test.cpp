/*
 * Checks child processes and the desktop shell through real effects: exit statuses, captured
 * output and files that small shell scripts write. The tests of opening put a script named
 * xdg-open in a temporary folder and lead PATH to it, so what the script records or returns shows
 * how it was called. PATH belongs to the whole process, so each test sets it before it opens
 * anything. A recording script writes under a temporary name and then renames the file, so a test
 * that polls for the final name cannot read half of it.
 */
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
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

    // A program that cannot be started and an empty argument list give no result at all, unlike a
    // program that ran and failed, which gives a result holding its status, such as the 3 above.
    EXPECT_FALSE(platform::run_child_process({"no-such-program-here"}));
    EXPECT_FALSE(platform::run_child_process({}));
}

TEST(DesktopShell, RunsAProgramAndWaitsForItsEnd) {
    TempFolder folder;
    platform::DesktopShell shell;
    // The sleep puts the write well after the start, so a call that returned early would find no
    // file at the next check. The relative name "result" lands in the folder because that is the
    // working directory passed.
    EXPECT_TRUE(
        shell.run_and_wait("sh", {"-c", "sleep 0.2; echo done > result"}, folder.path().string()));
    EXPECT_EQ(read_file(folder.path() / "result"), "done\n");
    EXPECT_FALSE(shell.run_and_wait((folder.path() / "missing").string(), {}, ""));
}

TEST(DesktopShell, OpenHandsTheTargetToXdgOpenAsOneArgument) {
    // A stand-in xdg-open, found first in PATH, writes down the arguments it was given.
    TempFolder folder;
    // printf repeats its format for every argument, so the record is the argument count and then
    // each argument, all followed by a bar: one argument "a" gives "1|a|".
    const auto recorder = folder.write("bin/xdg-open",
                                       "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"$0.args.tmp\"\n"
                                       "mv \"$0.args.tmp\" \"$0.args\"\n");
    ::chmod(recorder.c_str(), 0755);
    ::setenv("PATH", ((folder.path() / "bin").string() + ":" + std::getenv("PATH")).c_str(), 1);

    // Holds what a shell would act on: a command substitution, a semicolon, both kinds of quote
    // and spaces. Passed through a shell, it would split into several arguments or run touch.
    const std::string target = "http://10.0.0.5/$(touch pwned) ;touch pwned2 'q\" x";
    EXPECT_TRUE(platform::DesktopShell().open(target));

    const auto args = folder.path() / "bin" / "xdg-open.args";
    // open may return while the script is still running, so the record is awaited for up to 500
    // rounds of 10 ms, about 5 s.
    for (int i = 0; i < 500 && !std::filesystem::exists(args); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(read_file(args), "1|" + target + "|");
    // A relative name is looked up in the test's own working directory, which a child inherits
    // unless told otherwise.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "bin" / "pwned"));
}

TEST(DesktopShell, OpenGivesXdgOpensExitStatusAndCountsOneStillBusyAsOpened) {
    TempFolder folder;
    const std::string bin = (folder.path() / "bin").string();
    // Copied into a string, because the pointer getenv gives may not survive the setenv calls
    // below.
    const std::string path = std::getenv("PATH");
    struct Case {
        const char* what;
        const char* script;  // the stand-in xdg-open; empty: there is none
        bool opened;
    };
    // Status 0 counts as opened, 3 and 4 as failures. The script that sleeps 5 s outlasts the 300
    // ms wait given below and counts as opened too.
    const Case cases[] = {
        {"handed on", "exit 0", true},
        {"no program set up for the address", "echo 'no method available' >&2; exit 3", false},
        {"the program set up could not start", "exit 4", false},
        {"runs the program it started until that ends", "sleep 5", true},
        {"not installed", "", false},
    };
    for (const Case& c : cases) {
        // Each case starts without a script, or the last one would find the script of the case
        // before it.
        std::filesystem::remove_all(bin);
        if (*c.script != '\0') {
            const auto opener =
                folder.write("bin/xdg-open", std::string("#!/bin/sh\n") + c.script + "\n");
            ::chmod(opener.c_str(), 0755);
        }
        // Only the stand-in's folder and the system's shell folders, so that no real xdg-open
        // is found.
        ::setenv("PATH", (bin + ":/usr/bin:/bin").c_str(), 1);
        // The scripts need the system folders for commands such as sleep, but where a real
        // xdg-open lives there the last case must do without them. PATH then names only the folder
        // just removed.
        if (*c.script == '\0' && std::filesystem::exists("/usr/bin/xdg-open")) {
            ::setenv("PATH", bin.c_str(), 1);
        }
        const auto start = std::chrono::steady_clock::now();
        const bool opened =
            platform::DesktopShell(std::chrono::milliseconds(300)).open("http://10.0.0.5");
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(opened, c.opened) << c.what;
        // The limit lies between the 300 ms wait and the script's 5 s sleep, so waiting for the
        // script's end would fail here.
        EXPECT_LT(took, std::chrono::seconds(3)) << c.what << ": the wait is bounded";
    }
    ::setenv("PATH", path.c_str(), 1);
}

// Waits up to 5 s for the file and gives what it holds, or nothing.
std::string when_written(const std::filesystem::path& file) {
    for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A file that never came gives an empty string, which fails the caller's comparison without an
    // attempt to read it.
    return std::filesystem::exists(file) ? read_file(file) : std::string();
}

std::string command_output(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        // fgets takes at most 255 characters at a time, so a longer line is joined over several
        // rounds. If popen fails, the output stays empty.
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            output += buffer;
        }
        ::pclose(pipe);
    }
    return output;
}

// Elevated for a user, the installer's shell runs the opener as that user (ids, groups, home,
// none of root's open files), never as root; when it cannot, it shows the address or the
// document's full path instead.
TEST(DesktopShell, OpensAsTheCallerOrShowsTheTargetInstead) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can open as another user";
    }
    TempFolder folder;
    // The opener runs as another user, who must be able to pass through this folder to reach the
    // script and to create a file in notes.
    std::filesystem::permissions(folder.path(), std::filesystem::perms(0755));
    std::filesystem::create_directory(folder.path() / "notes");
    std::filesystem::permissions(folder.path() / "notes", std::filesystem::perms(0777));
    // Records user id, group id, all groups, home, whether the descriptor numbered in HELD is open
    // in the script's shell, and the target. HELD and NOTES reach it through the environment.
    const auto opener = folder.write(
        "bin/xdg-open",
        "#!/bin/sh\n"
        "held=no; [ -e /proc/$$/fd/$HELD ] && held=yes\n"
        "printf '%s|%s|%s|%s|%s|%s' \"$(id -u)\" \"$(id -g)\" \"$(id -G)\" \"$HOME\" \"$held\" "
        "\"$1\" > \"$NOTES/opened.tmp\"\n"
        "mv \"$NOTES/opened.tmp\" \"$NOTES/opened\"\n");
    ::chmod(opener.c_str(), 0755);
    const std::string path = std::getenv("PATH");
    ::setenv("PATH", ((folder.path() / "bin").string() + ":/usr/bin:/bin").c_str(), 1);
    ::setenv("NOTES", (folder.path() / "notes").c_str(), 1);
    // A file root holds open, not closed on exec.
    const int held = ::open("/etc/passwd", O_RDONLY);
    ::setenv("HELD", std::to_string(held).c_str(), 1);

    std::vector<std::string> shown;
    const auto show = [&shown](const std::string& target) { shown.push_back(target); };
    const passwd* nobody = ::getpwuid(65534);
    ASSERT_NE(nobody, nullptr);
    EXPECT_TRUE(platform::DesktopShell({65534, show}).open("http://10.0.0.5"));
    // The expected group and home come from the account's own entry and the groups from id. The
    // newline is stripped from the latter because $(...) strips it in the script as well.
    EXPECT_EQ(when_written(folder.path() / "notes" / "opened"),
              "65534|" + std::to_string(nobody->pw_gid) + "|" +
                  command_output("id -G " + std::string(nobody->pw_name) + " | tr -d '\\n'") + "|" +
                  nobody->pw_dir + "|no|http://10.0.0.5");
    EXPECT_EQ(shown, std::vector<std::string>{});
    // Removed so that the last check of this test can tell whether any later call opened
    // something.
    std::filesystem::remove(folder.path() / "notes" / "opened");

    // No such user, or none to be told: nothing is opened; the address or the full path shows.
    EXPECT_FALSE(platform::DesktopShell({3999999, show}).open("http://10.0.0.5"));
    EXPECT_FALSE(platform::DesktopShell({std::nullopt, show}).open("docs/proxy_help_en.pdf"));
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "http://10.0.0.5",
                         (std::filesystem::current_path() / "docs/proxy_help_en.pdf").string()}));

    // A process that is not root cannot take another user's ids: it shows the address too.
    const pid_t child = ::fork();
    // Giving up root cannot be undone, so it happens in a child and the test process keeps its
    // rights.
    if (child == 0) {
        // Groups and group id go before the user id, since without root the process could no
        // longer change them. Status 2 marks a failed setup, 1 a failed check.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
            ::setresuid(65534, 65534, 65534) != 0) {
            ::_exit(2);
        }
        // The child has its own copy of memory, so its findings reach the parent only through the
        // exit status.
        bool told = false;
        const bool opened =
            platform::DesktopShell(
                {0, [&told](const std::string& target) { told = target == "http://10.0.0.5"; }})
                .open("http://10.0.0.5");
        ::_exit(!opened && told ? 0 : 1);
    }
    // The value -1 does not read as a normal exit, so a failed waitpid fails the check below.
    int status = -1;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "notes" / "opened"));

    ::close(held);
    ::unsetenv("HELD");
    ::unsetenv("NOTES");
    ::setenv("PATH", path.c_str(), 1);
}

}  // namespace
