#pragma once

#ifdef _WIN32
#include <windows.h>
#endif

// Whether this Windows program runs under Wine, whose sockets, fonts and processes differ from
// Windows' in ways some tests cannot look past.
inline bool under_wine() {
#ifdef _WIN32
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}
