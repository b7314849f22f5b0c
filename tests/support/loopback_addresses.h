#pragma once

// Whether a socket here is told apart by its loopback address: bound to 127.0.3.255 it hears
// only datagrams to that address, bound to 127.0.1.7 it sends from it. Wine cannot: it binds a
// socket for an interface address to the interface as a whole, so such a socket hears every
// loopback datagram of its port and sends from 127.0.0.1.
#include "tests/support/under_wine.h"

inline bool loopback_addresses_are_separate() {
    return !under_wine();
}

#define SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES()                                             \
    if (!loopback_addresses_are_separate()) {                                                  \
        GTEST_SKIP() << "this system binds and sends per interface, not per loopback address"; \
    }
