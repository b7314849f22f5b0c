#pragma once

#include <optional>

namespace platform {
class Registry;
}

// Where the device table window was and how large, kept in the user's tools key between runs:
// the window frame's top left corner on the desktop and the size of its inside.
struct WindowPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowPlace&) const = default;
};

// The place kept in the user's tools key ("window_left", "window_top", "window_width",
// "window_height"); none when a value is missing or no number, or the size is not one a window
// could have (below `smallest`, or above 100000 pixels).
std::optional<WindowPlace> read_window_place(platform::Registry& registry,
                                             const WindowPlace& smallest);

// Keeps the place in the user's tools key. False when the key could not be opened or written.
bool write_window_place(platform::Registry& registry, const WindowPlace& place);

// The place moved and, where it does not fit, shrunk (never below `smallest`) to lie on the
// screen's available area `screen`.
WindowPlace within_screen(WindowPlace place, const WindowPlace& screen,
                          const WindowPlace& smallest);
