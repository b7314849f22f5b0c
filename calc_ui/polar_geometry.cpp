/*
 * Turns the calculator's angles and values into screen pixels. polar_direction() holds the quarter
 * turn and the flipped y axis, and points and label boxes are both built on it.
 */
#include "calc_ui/polar_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

double radians(double degrees) {
    return degrees * std::acos(-1.0) / 180.0;
}

}  // namespace

QPointF polar_direction(double degrees) {
    // For 90 degrees the angle becomes 180, which gives (-1, 0), to the left.
    const double a = radians(90.0 + degrees);
    return {std::cos(a), -std::sin(a)};
}

QPointF polar_point(const PolarCircle& circle, double degrees, double value) {
    return circle.centre + polar_direction(degrees) * (value / polar_scale * circle.radius);
}

PolarCircle polar_circle(const QRectF& plot, const QSizeF& label_room) {
    const double across = plot.width() - 2.0 * label_room.width();
    const double down = plot.height() - 2.0 * label_room.height();
    // When the labels leave no room the radius is 0, not negative.
    return {plot.center(), std::max(0.0, std::min(across, down) / 2.0)};
}

QRectF polar_label_box(const PolarCircle& circle, double degrees, const QSizeF& size, double gap) {
    const QPointF direction = polar_direction(degrees);
    const QPointF anchor = circle.centre + direction * (circle.radius + gap);
    // The box's centre moves out by half its width and half its height along the direction.
    const QPointF centre(anchor.x() + direction.x() * size.width() / 2.0,
                         anchor.y() + direction.y() * size.height() / 2.0);
    // At 0 degrees only y has moved, so the bottom edge lies gap above the circle.
    return {centre.x() - size.width() / 2.0, centre.y() - size.height() / 2.0, size.width(),
            size.height()};
}
