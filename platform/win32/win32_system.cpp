#include "platform/win32/win32_system.h"

#include <vector>

namespace platform {

bool Win32System::supported_version() {
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    // Without a manifest naming newer systems, the answer stops at Windows 8: enough for a
    // check against Windows 2000.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const bool known = GetVersionExW(&version) != 0;
#pragma GCC diagnostic pop
    return known && version.dwPlatformId >= VER_PLATFORM_WIN32_NT && version.dwMajorVersion >= 5;
}

bool holds_administrators(const TOKEN_GROUPS& groups) {
    SID_IDENTIFIER_AUTHORITY nt_authority = SECURITY_NT_AUTHORITY;
    PSID administrators = nullptr;
    if (!AllocateAndInitializeSid(&nt_authority, 2, SECURITY_BUILTIN_DOMAIN_RID,
                                  DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0, &administrators)) {
        return false;
    }
    bool found = false;
    for (DWORD i = 0; i < groups.GroupCount && !found; ++i) {
        found = EqualSid(groups.Groups[i].Sid, administrators) != 0;
    }
    FreeSid(administrators);
    return found;
}

bool Win32System::is_admin() {
    HANDLE token = nullptr;
    if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token)) {
        if (GetLastError() != ERROR_NO_TOKEN ||
            !OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
            return false;
        }
    }
    // The group list is read at the size the system asks for, however many groups there are.
    DWORD size = 0;
    GetTokenInformation(token, TokenGroups, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    const bool read =
        size > 0 && GetTokenInformation(token, TokenGroups, buffer.data(), size, &size);
    CloseHandle(token);
    return read && holds_administrators(*reinterpret_cast<const TOKEN_GROUPS*>(buffer.data()));
}

}  // namespace platform
