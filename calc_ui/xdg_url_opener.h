#pragma once

#include "calc_ui/url_opener.h"

// Hands the address to the desktop's xdg-open, started detached so the window goes on.
class XdgUrlOpener : public UrlOpener {
  public:
    void open_url(const std::string& url) override;
};
