#pragma once

#include <QSize>
#include <QString>

class QIODevice;
class ReadingFieldChart;

// Writes the chart as an SVG drawing of the given size in pixels, its series as paths.
bool write_chart_svg(QIODevice& device, ReadingFieldChart& chart, QSize size, const QString& title);
