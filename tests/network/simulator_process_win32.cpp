// SimulatorProcess on Windows: CreateProcessW with the output on a pipe, TerminateProcess to stop.
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/win32/win32_shell.h"
#include "tests/network/simulator_process.h"

// Sets process_ only after a successful start; any failure before that leaves port_ at 0.
SimulatorProcess::SimulatorProcess(const std::vector<std::string>& arguments,
                                   const std::vector<std::string>& prefix) {
    std::vector<std::string> command = prefix;
    command.insert(command.end(), {ZENK_SIMULATOR_PATH, "--port", "0", "--duration", "60"});
    command.insert(command.end(), arguments.begin(), arguments.end());
    // Windows takes one command line instead of an argument array, and CreateProcessW may write to
    // it, hence the non-const string.
    std::wstring line = platform::command_line_arguments(command);

    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE read_end = nullptr;
    HANDLE write_end = nullptr;
    if (!CreatePipe(&read_end, &write_end, &inherited, 0)) {
        return;
    }
    // The pipe was created with both ends inheritable; the simulator is to get only the write end.
    SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // This flag makes all three handles count, so input and error output are passed on from the
    // test itself.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = write_end;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    const bool ok = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                   nullptr, &startup, &started);
    // The simulator has its own copy now. Were this one kept open, ReadFile would not end when the
    // simulator does.
    CloseHandle(write_end);
    if (!ok) {
        CloseHandle(read_end);
        return;
    }
    CloseHandle(started.hThread);
    // The object owns this handle until ends_within() or stop() closes it.
    process_ = started.hProcess;
    // The first line of its output is the port; the read ends when the simulator ends.
    std::string first_line;
    char c = 0;
    DWORD got = 0;
    while (ReadFile(read_end, &c, 1, &got, nullptr) && got == 1 && c != '\n') {
        first_line += c;
    }
    CloseHandle(read_end);
    // atoi stops at a carriage return before the line end, and gives 0 for an empty line.
    port_ = static_cast<std::uint16_t>(std::atoi(first_line.c_str()));
}

std::string SimulatorProcess::new_scanner_file() {
    // A name no other file has, taken by creating the file.
    for (;;) {
        const auto name = std::filesystem::temp_directory_path() /
                          ("zenk_scanners_" + std::to_string(std::random_device()()));
        // CREATE_NEW fails when the file exists, so testing and taking the name are one step.
        const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return name.string();
        }
        // Only a taken name is worth another draw; a different error, such as a missing directory,
        // would repeat for ever.
        if (GetLastError() != ERROR_FILE_EXISTS) {
            return name.string();
        }
    }
}

bool SimulatorProcess::ends_within(std::chrono::milliseconds time) {
    if (process_ != nullptr) {
        // A time of 0 only asks whether the process has ended. On a timeout the handle is kept, so
        // that stop() can still end the simulator.
        if (WaitForSingleObject(process_, static_cast<DWORD>(time.count())) != WAIT_OBJECT_0) {
            return false;
        }
        CloseHandle(process_);
        process_ = nullptr;
    }
    return true;
}

void SimulatorProcess::stop() {
    if (process_ != nullptr) {
        TerminateProcess(process_, 0);
        // TerminateProcess returns before the process is gone; after this wait the destructor can
        // remove the scanner file.
        WaitForSingleObject(process_, INFINITE);
        CloseHandle(process_);
        process_ = nullptr;
    }
}
