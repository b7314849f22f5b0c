#pragma once

class QPainter;
class QRectF;

// The transport direction above the report's chart: a solid black arrow pointing up, filling
// the box, drawn as a path so that it stays a vector on the page.
void paint_direction_arrow(QPainter& painter, const QRectF& box);
