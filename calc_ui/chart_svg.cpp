#include "calc_ui/chart_svg.h"

#include <QPainter>
#include <QSvgGenerator>

#include "calc_ui/reading_field_chart.h"

bool write_chart_svg(QIODevice& device, ReadingFieldChart& chart, QSize size,
                     const QString& title) {
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(size);
    svg.setResolution(96);  // CSS pixels, so that the drawing opens at its on-screen size
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    chart.render(painter, QRectF(QPointF(0, 0), size));
    return painter.end();
}
