#pragma once

#include <cstdint>
#include <string>

namespace Status {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour black{0, 0, 0};
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour maroon{128, 0, 0};

// A rectangle of pixels from (left, top) up to, not including, (right, bottom).
struct Rectangle {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The picture the step list is drawn on. It keeps what is drawn until it is drawn over.
class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual void fill_rectangle(const Rectangle& area, Colour colour) = 0;

    // The ellipse inside the rectangle, outlined with one pixel and filled.
    virtual void draw_ellipse(const Rectangle& bounds, Colour outline, Colour fill) = 0;

    // The size the text takes in the canvas font.
    virtual int text_width(const std::string& text) = 0;
    virtual int text_height(const std::string& text) = 0;

    // Writes the text, top-left corner at (x, y), on an opaque background, cut off outside the
    // clip rectangle.
    virtual void draw_text(int x, int y, const std::string& text, Colour colour, Colour background,
                           const Rectangle& clip) = 0;
};

}  // namespace Status
