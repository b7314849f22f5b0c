#pragma once

#include <QImage>

#include <string>
#include <system_error>

class ReadingFieldChart;

// The chart laid out at `size` in pixels, as the window shows it at that size.
QImage chart_image(const ReadingFieldChart& chart, QSize size);

// Writes the chart laid out at `size` as a picture in the format ("BMP", "PNG", "JPG"), or as
// an SVG drawing. A failed write leaves an older file whole; `error` then holds the reason.
bool write_chart_image(const std::string& path, const ReadingFieldChart& chart, QSize size,
                       const char* format, std::error_code& error);
bool write_chart_svg(const std::string& path, const ReadingFieldChart& chart, QSize size,
                     std::error_code& error);

// The title of the chart's SVG drawing.
inline constexpr const char* chart_svg_title = "Reading field";
