/*
 * Hands targets and programs to the Windows shell, with their texts turned into wide text first.
 * Opening returns as soon as the shell answers, while running a program joins its arguments into
 * one command line, starts it and blocks the calling thread until its process ends.
 */
#include "platform/win32/win32_shell.h"

#include <windows.h>

#include <shellapi.h>

#include "platform/win32/wide_text.h"

namespace platform {

bool Win32Shell::open(const std::string& target) {
    // Values above 32 mean success, the others are error codes.
    const HINSTANCE result =
        ShellExecuteW(nullptr, L"open", wide_text(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

bool Win32Shell::run_and_wait(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& working_directory) {
    const std::wstring file = wide_text(program);
    const std::wstring parameters = command_line_arguments(arguments);
    const std::wstring directory = wide_text(working_directory);
    SHELLEXECUTEINFOW run{};
    run.cbSize = sizeof run;
    // The wait below needs the process handle, which the shell hands back just when
    // SEE_MASK_NOCLOSEPROCESS is set; it then has to be closed here.
    run.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    run.lpVerb = L"open";
    run.lpFile = file.c_str();
    run.lpParameters = parameters.c_str();
    run.lpDirectory = directory.empty() ? nullptr : directory.c_str();
    run.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&run)) {
        return false;
    }
    // The shell can succeed without starting a process, for example by passing a document to a
    // running program; then there is nothing to wait for.
    if (run.hProcess != nullptr) {
        WaitForSingleObject(run.hProcess, INFINITE);
        CloseHandle(run.hProcess);
    }
    return true;
}

std::wstring command_line_arguments(const std::vector<std::string>& arguments) {
    std::wstring line;
    for (const std::string& argument : arguments) {
        if (!line.empty()) {
            line += L' ';
        }
        const std::wstring word = wide_text(argument);
        // An empty argument needs its quotes too, or it would vanish from the line.
        if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
            line += word;
            continue;
        }
        // Quoted: a quote is escaped with a backslash, and the backslashes before a quote (or
        // before the closing quote) are doubled.
        line += L'"';
        std::size_t backslashes = 0;
        for (const wchar_t c : word) {
            if (c == L'\\') {
                ++backslashes;
                continue;
            }
            // In a\"b one backslash stands before the quote, so 1 * 2 + 1 = 3 are written; in a\b
            // the single one stays single.
            line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
            backslashes = 0;
            line += c;
        }
        line.append(backslashes * 2, L'\\');
        line += L'"';
    }
    return line;
}

}  // namespace platform
