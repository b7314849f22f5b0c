/*
 * Paints the chart onto an SVG drawing and ends the painter before the finished document is taken
 * from it.
 */
#include "calc_ui/chart_svg.h"

#include <QIODevice>
#include <QPainter>

#include "calc_ui/reading_field_chart.h"
#include "calc_ui/svg_drawing.h"

QByteArray chart_svg(const ReadingFieldChart& chart, QSize size, const QString& title) {
    SvgDrawing svg(size, title);
    QPainter painter(&svg);
    chart.paint(painter, QRectF(QPointF(0, 0), size));
    painter.end();
    return svg.document();
}
