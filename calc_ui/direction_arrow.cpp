/*
 * Draws an upward arrow from a fixed outline, stretched to the box, and leaves the painter's state
 * as it was.
 */
#include "calc_ui/direction_arrow.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

void paint_direction_arrow(QPainter& painter, const QRectF& box) {
    // The window's arrow picture, on its grid of 24 by 24.
    constexpr double grid = 24.0;
    const QPolygonF outline(
        {{12, 1}, {22, 12}, {15.5, 12}, {15.5, 23}, {8.5, 23}, {8.5, 12}, {2, 12}});
    QPainterPath arrow;
    arrow.addPolygon(outline);
    arrow.closeSubpath();
    painter.save();
    painter.translate(box.topLeft());
    // In a box 48 wide the factor is 2, so the tip at 12 lands 24 from the left edge.
    painter.scale(box.width() / grid, box.height() / grid);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(arrow);
    painter.restore();
}
