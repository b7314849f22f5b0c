#pragma once

namespace window_helpers {

// While the application object connects to the display: when no display can be opened, the
// program ends with one line on standard error that says so and names the display it tried
// (DISPLAY, WAYLAND_DISPLAY), and with exit status 1, in place of Qt's abort. Qt's messages of
// that time are held back, so that line stands alone, and are passed on once the display is open.
class DisplayFailureExit {
  public:
    explicit DisplayFailureExit(const char* program_path);
    DisplayFailureExit(const DisplayFailureExit&) = delete;
    DisplayFailureExit& operator=(const DisplayFailureExit&) = delete;
    ~DisplayFailureExit();

    // The display is open: Qt's own handling of messages again, the held ones first.
    void display_opened();
};

}  // namespace window_helpers
