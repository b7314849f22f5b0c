#pragma once

#include <string>

// Tells the user that the desktop could not open an address: no program is set up for it.
class OpenFailureNotice {
  public:
    virtual ~OpenFailureNotice() = default;

    virtual void tell_open_failed(const std::string& address) = 0;
};
