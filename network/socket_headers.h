#pragma once

// The system's declarations of IPv4 addresses and byte order (in_addr, INADDR_ANY, htonl,
// inet_pton): Winsock's on Windows, the BSD headers elsewhere.
#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#endif
