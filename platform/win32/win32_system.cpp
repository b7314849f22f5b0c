/*
 * Answers two questions about the running system: whether its version is supported and whether the
 * code runs elevated. Both answers are false when Windows does not give the information.
 */
#include "platform/win32/win32_system.h"

namespace platform {

bool Win32System::supported_version() {
    OSVERSIONINFOW version{};
    // GetVersionExW fails unless the structure's size is filled in first.
    version.dwOSVersionInfoSize = sizeof version;
    // Without a manifest naming newer systems, the answer stops at Windows 8: enough for a
    // check against Windows 2000.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const bool known = GetVersionExW(&version) != 0;
#pragma GCC diagnostic pop
    return known && version.dwPlatformId >= VER_PLATFORM_WIN32_NT && version.dwMajorVersion >= 5;
}

bool is_elevated(HANDLE token) {
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    return token != nullptr &&
           GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size) &&
           elevation.TokenIsElevated != 0;
}

bool Win32System::is_admin() {
    HANDLE token = nullptr;
    // An impersonating thread has a token of its own, which then counts. ERROR_NO_TOKEN means that
    // the thread has none, so the process token is taken; another error gives false.
    if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token)) {
        if (GetLastError() != ERROR_NO_TOKEN ||
            !OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
            return false;
        }
    }
    const bool elevated = is_elevated(token);
    CloseHandle(token);
    return elevated;
}

}  // namespace platform
