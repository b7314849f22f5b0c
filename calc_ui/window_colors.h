#pragma once

#include <QColor>

// The calculator's named colours, as the standard colour names define them.
inline const QColor red_color(255, 0, 0);
inline const QColor fuchsia_color(255, 0, 255);
inline const QColor green_color(0, 128, 0);
