#pragma once

#include <string>

// Opens a web address in the user's browser. The result is not reported: a link that cannot
// be opened simply does nothing. Tests record the addresses instead.
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    virtual void open_url(const std::string& url) = 0;
};
