#include "calc_ui/chart_files.h"

#include <QByteArray>
#include <QIODevice>
#include <QPainter>

#include "calc_ui/chart_svg.h"
#include "calc_ui/drawn_file.h"
#include "calc_ui/reading_field_chart.h"

namespace {

// PNG at zlib's fastest level (Qt's quality 80): the chart's flat colours compress nearly as
// well (3 % larger) in half the time. The other formats keep Qt's default.
int save_quality(const char* format) {
    return qstricmp(format, "PNG") == 0 ? 80 : -1;
}

}  // namespace

QImage chart_image(const ReadingFieldChart& chart, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    chart.paint(painter, QRectF(image.rect()));
    painter.end();
    return image;
}

bool write_chart_image(const std::string& path, const ReadingFieldChart& chart, QSize size,
                       const char* format, std::error_code& error) {
    const QImage image = chart_image(chart, size);
    return write_drawn_file(
        path, [&](QIODevice& file) { return image.save(&file, format, save_quality(format)); },
        error);
}

bool write_chart_svg(const std::string& path, const ReadingFieldChart& chart, QSize size,
                     std::error_code& error) {
    const QByteArray svg = chart_svg(chart, size, chart_svg_title);
    return write_drawn_file(
        path, [&](QIODevice& file) { return file.write(svg) == svg.size(); }, error);
}
