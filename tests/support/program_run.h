/*
 * Runs a program to its end and returns its exit status and output. Both platform branches send
 * standard output and error to files in a temporary folder and give the program an empty standard
 * input. Files, unlike pipes, need no reader while the program runs, so large output cannot block
 * it. After the wait both branches meet in the common code that reads the files.
 */
#pragma once

#ifdef _WIN32
#include <windows.h>

#include "platform/win32/win32_shell.h"
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

#include <cerrno>

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

// What a finished program left: its exit status (-1 when it did not start or end normally) and
// what it wrote to standard output and standard error.
struct ProgramRun {
    // Stays -1 unless a status is obtained, so a program that failed to start differs from one
    // that returned 0.
    int exit_code = -1;
    std::string out;
    std::string err;
};

// Runs the program (a path, or a name looked up in PATH) with the arguments and waits for it.
inline ProgramRun run_program(const std::string& program,
                              const std::vector<std::string>& arguments) {
    TempFolder folder;
#ifdef _WIN32
    const auto out = folder.path() / "out";
    const auto err = folder.path() / "err";
    // The TRUE makes the handles inheritable; without it the child could not use them as its
    // standard streams.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const auto create = [&](const std::filesystem::path& path) {
        return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    &inherited, OPEN_EXISTING, 0, nullptr);
    startup.hStdOutput = create(out);
    startup.hStdError = create(err);
    std::vector<std::string> command{program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // CreateProcessW may modify the command line in place, so it needs a writable string of its
    // own.
    std::wstring line = platform::command_line_arguments(command);
    PROCESS_INFORMATION started{};
    const bool ok = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                   nullptr, &startup, &started);
    // The child has its own inherited copies by now, so these are closed whether or not it
    // started.
    for (HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
        CloseHandle(handle);
    }
    ProgramRun run;
    if (!ok) {
        return run;
    }
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD status = 0;
    if (GetExitCodeProcess(started.hProcess, &status)) {
        run.exit_code = static_cast<int>(status);
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
#else
    const std::string out = (folder.path() / "out").string();
    const std::string err = (folder.path() / "err").string();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT, 0600);
    // The pointers refer to the caller's strings, which outlive the spawn call; the cast only
    // suits its signature, which does not modify them.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    ProgramRun run;
    pid_t child = -1;
    // The result is an error number, not -1 with errno set, hence the comparison with 0 below.
    const int started =
        posix_spawnp(&child, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (started != 0) {
        return run;
    }
    int status = 0;
    // A signal can interrupt the wait before the child ends, so EINTR means waiting again.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit status and keeps the -1.
    if (WIFEXITED(status)) {
        run.exit_code = WEXITSTATUS(status);
    }
#endif
    // The contents are copied into strings here because the folder is removed when this function
    // returns.
    run.out = read_file(out);
    run.err = read_file(err);
    return run;
}
