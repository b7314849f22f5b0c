#pragma once

#include <QColor>

#include "calc/calculator_window.h"

// The calculator's named colours, as the standard colour names define them.
inline const QColor red_color(255, 0, 0);
inline const QColor fuchsia_color(255, 0, 255);
inline const QColor green_color(0, 128, 0);

// The fill of the 360 degree indicator.
inline QColor indicator_color(IndicatorColor color) {
    switch (color) {
        case IndicatorColor::red:
            return red_color;
        case IndicatorColor::green:
            return green_color;
        case IndicatorColor::white:
            break;
    }
    return Qt::white;
}

// The text colour of the status messages; normal is the colour of ordinary text.
inline QColor message_color(MessageColor color, const QColor& normal) {
    switch (color) {
        case MessageColor::red:
            return red_color;
        case MessageColor::fuchsia:
            return fuchsia_color;
        case MessageColor::window_text:
            break;
    }
    return normal;
}
