/*
 * Paints a disc as large as the widget's shorter side allows; set_color schedules a repaint only
 * when the colour really changes.
 */
#include "calc_ui/signal_shape.h"

#include <QPainter>

#include <algorithm>

void SignalShape::set_color(const QColor& color) {
    if (color != color_) {
        color_ = color;
        update();
    }
}

void SignalShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // One pixel less leaves half the outline's width on each side: a 20 by 30 box gets diameter 19
    // at (0.5, 5.5).
    const int diameter = std::min(width(), height()) - 1;
    const QRectF circle((width() - diameter) / 2.0, (height() - diameter) / 2.0, diameter,
                        diameter);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(color_);
    painter.drawEllipse(circle);
}
