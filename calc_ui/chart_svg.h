#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

class ReadingFieldChart;

// The chart laid out at `size` in pixels as an SVG drawing, its series as polylines.
QByteArray chart_svg(const ReadingFieldChart& chart, QSize size, const QString& title);
