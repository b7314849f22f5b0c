#pragma once

// Whether datagrams can be sent from loopback addresses other than 127.0.0.1 here, as the
// simulator does for many devices. Wine cannot: it binds a socket for an interface address to
// the interface as a whole, so every loopback datagram leaves from 127.0.0.1.
#ifdef _WIN32
#include <windows.h>
#endif

inline bool other_loopback_sources_work() {
#ifdef _WIN32
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll == nullptr || GetProcAddress(ntdll, "wine_get_version") == nullptr;
#else
    return true;
#endif
}
