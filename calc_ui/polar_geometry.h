#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Where the chart's points lie. Angles are the calculator's, in degrees: 0 points up along the
// transport direction and angles grow counter-clockwise, so 90 points left. A value is a radius
// on the scale from 0 (the centre) to polar_scale (the outer circle).

constexpr double polar_scale = 125.0;

// The polar circle in screen pixels, y growing downwards.
struct PolarCircle {
    QPointF centre;
    double radius = 0.0;  // pixels of the outer circle
};

// The point of angle `degrees` and `value`: x = xc + r cos(90 + a), y = yc - r sin(90 + a),
// where r is the value's share of the circle's radius.
QPointF polar_point(const PolarCircle& circle, double degrees, double value);

// The unit direction of an angle on the screen.
QPointF polar_direction(double degrees);

// The largest circle centred in the plot area that leaves `label_room` (the widest and the
// tallest angle label with its gap) free on every side for the angle labels.
PolarCircle polar_circle(const QRectF& plot, const QSizeF& label_room);

// The box of a label of `size` outside the circle at `degrees`, its near edge `gap` pixels
// from the outer circle, so that labels round the circle keep the same distance from it.
QRectF polar_label_box(const PolarCircle& circle, double degrees, const QSizeF& size, double gap);
