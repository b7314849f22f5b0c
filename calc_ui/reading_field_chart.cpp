#include "calc_ui/reading_field_chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

struct SeriesLook {
    const char* legend;
    QColor color;
    Qt::PenStyle line;
};

const std::array<SeriesLook, ReadingFieldChart::series_count> looks = {{
    {"scan field 1", QColor(255, 128, 255), Qt::SolidLine},
    {"scanner 1", QColor(255, 128, 255), Qt::DashDotLine},
    {"scan field 2", QColor(0, 128, 255), Qt::SolidLine},
    {"scanner 2", QColor(0, 128, 255), Qt::DashDotLine},
    {"scan field 3", QColor(0, 128, 64), Qt::SolidLine},
    {"scanner 3", QColor(0, 128, 64), Qt::DashDotLine},
    {"scan field 4", QColor(255, 128, 0), Qt::SolidLine},
    {"scanner 4", QColor(255, 128, 0), Qt::DashDotLine},
    {"scan field 5", QColor(255, 255, 0), Qt::SolidLine},
    {"scanner 5", QColor(255, 255, 0), Qt::DashDotLine},
}};

constexpr int line_width = 2;
const QColor grid_color(192, 192, 192);  // silver
const QColor label_color(64, 64, 64);  // the angle labels, dark grey
const QColor hidden_color(160, 160, 160);
constexpr int angle_step = 15;
constexpr int radius_step = 20;
constexpr double margin = 4.0;
constexpr double legend_height = 68.0;  // room for three rows of entries
constexpr double label_gap = 4.0;       // between the outer circle and an angle label
constexpr double box_size = 11.0;       // a legend entry's check box
constexpr double box_gap = 4.0;         // between the check box and the legend text
constexpr double entry_gap = 12.0;      // between two legend entries in a row
constexpr double row_gap = 8.0;

QString angle_label(int degrees) {
    return QString("%1°").arg(degrees);
}

// The font in pixels: the chart is laid out in pixels and scaled as a whole onto other devices,
// where a font in points would keep the size the device's resolution gives it.
QFont in_pixels(QFont font) {
    if (font.pixelSize() <= 0) {
        font.setPixelSize(std::max(1, qRound(font.pointSizeF() * 96.0 / 72.0)));
    }
    return font;
}

// A check box of the legend: filled with the series' colour and ticked while it is shown.
void paint_check_box(QPainter& painter, const QRectF& box, const QColor& color, bool checked) {
    painter.setPen(QPen(checked ? Qt::black : hidden_color, 1));
    painter.setBrush(checked ? color : QColor(Qt::white));
    painter.drawRect(box);
    if (checked) {
        QPainterPath tick;
        tick.moveTo(box.left() + 0.2 * box.width(), box.top() + 0.5 * box.height());
        tick.lineTo(box.left() + 0.42 * box.width(), box.top() + 0.75 * box.height());
        tick.lineTo(box.left() + 0.8 * box.width(), box.top() + 0.25 * box.height());
        painter.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    }
}

// A vertex of a series on the nearest sixteenth of a pixel: finer than any output can show, and
// the numbers of a PDF page, which holds them with nine digits, come out repetitive enough to
// compress to two thirds.
QPointF on_sixteenths(const QPointF& p) {
    constexpr double steps = 16.0;
    return {std::round(p.x() * steps) / steps, std::round(p.y() * steps) / steps};
}

// A series that lies wholly on the centre draws nothing.
bool lies_on_centre(const ChartSeries& series) {
    return std::all_of(series.points.begin(), series.points.end(),
                       [](const QPointF& p) { return p.y() == 0.0; });
}

}  // namespace

struct ReadingFieldChart::Layout {
    PolarCircle circle;
    std::array<QRectF, series_count> boxes;
    std::array<QRectF, series_count> texts;
};

ReadingFieldChart::ReadingFieldChart(const QFont& font) : font_(in_pixels(font)) {
    for (int i = 0; i < series_count; ++i) {
        series_[i].name = looks[i].legend;
        series_[i].pen = QPen(looks[i].color, line_width, looks[i].line);
    }
}

void ReadingFieldChart::set_font(const QFont& font) {
    font_ = in_pixels(font);
}

void ReadingFieldChart::draw(const ScannerSetup& setup, const ReadingFieldResult& result) {
    for (int i = 0; i < max_scanners; ++i) {
        const double radius = 80.0 + 10.0 * i;
        QList<QPointF>& field = series_[2 * i].points;
        field.clear();
        field.reserve(360);
        for (int j = 0; j < 360; ++j) {
            field.append(QPointF(j, radius * result.read_flags[i][j]));
        }
        // A diameter of the outer circle along the scan line; on the centre when not in use.
        const double end = i < setup.count ? outer_radius : 0.0;
        const double o = setup.orientation[i];
        series_[2 * i + 1].points = {QPointF(o, end), QPointF(o + 180.0, end)};
    }
    for (int i = 0; i < series_count; ++i) {
        series_[i].visible = i / 2 < setup.count;
    }
}

void ReadingFieldChart::show_as(const ReadingFieldChart& other) {
    for (int i = 0; i < series_count; ++i) {
        series_[i].points = other.series_[i].points;
        series_[i].visible = other.series_[i].visible;
    }
}

void ReadingFieldChart::toggle_series(int index) {
    series_[index].visible = !series_[index].visible;
}

PolarCircle ReadingFieldChart::circle_in(const QRectF& area) const {
    return layout(area).circle;
}

ReadingFieldChart::Layout ReadingFieldChart::layout(const QRectF& area) const {
    const QFontMetricsF metrics(font_);
    Layout l;
    const QRectF plot = area.adjusted(margin, margin, -margin, -margin - legend_height);
    const QSizeF widest_label(metrics.horizontalAdvance(angle_label(345)), metrics.height());
    l.circle = polar_circle(plot, widest_label + QSizeF(label_gap, label_gap));

    // The entries flow in rows from the top of the legend, each row centred.
    const double width = area.width() - 2.0 * margin;
    const double row_height = std::max(box_size, metrics.height());
    double top = area.bottom() - margin - legend_height + row_gap;
    int first = 0;
    while (first < series_count) {
        double row_width = 0.0;
        int last = first;
        std::array<double, series_count> entry_width{};
        for (; last < series_count; ++last) {
            entry_width[last] = box_size + box_gap + metrics.horizontalAdvance(series_[last].name);
            const double wider = row_width + (last > first ? entry_gap : 0.0) + entry_width[last];
            if (last > first && wider > width) {
                break;
            }
            row_width = wider;
        }
        double x = area.left() + margin + (width - row_width) / 2.0;
        for (int i = first; i < last; ++i) {
            l.boxes[i] = QRectF(x, top + (row_height - box_size) / 2.0, box_size, box_size);
            l.texts[i] = QRectF(x + box_size + box_gap, top, entry_width[i] - box_size - box_gap,
                                row_height);
            x += entry_width[i] + entry_gap;
        }
        top += row_height + row_gap;
        first = last;
    }
    return l;
}

void ReadingFieldChart::paint(QPainter& painter, const QRectF& area) const {
    const Layout l = layout(area);
    const PolarCircle& c = l.circle;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(area, Qt::white);
    painter.setFont(font_);

    // The grid: rings every 20 and the outer circle, a radial line every 15 degrees.
    painter.setPen(QPen(grid_color, 1));
    painter.setBrush(Qt::NoBrush);
    for (int value = radius_step; value < outer_radius; value += radius_step) {
        const double r = value / outer_radius * c.radius;
        painter.drawEllipse(c.centre, r, r);
    }
    painter.drawEllipse(c.centre, c.radius, c.radius);
    for (int a = 0; a < 360; a += angle_step) {
        painter.drawLine(c.centre, polar_point(c, a, outer_radius));
    }
    painter.setPen(label_color);
    const QFontMetricsF metrics(font_);
    for (int a = 0; a < 360; a += angle_step) {
        const QString label = angle_label(a);
        const QSizeF size(metrics.horizontalAdvance(label), metrics.height());
        painter.drawText(polar_label_box(c, a, size, label_gap), Qt::AlignCenter, label);
    }

    // The series in legend order, each curve closed; a scanner line is one diameter.
    for (const ChartSeries& series : series_) {
        if (!series.visible || lies_on_centre(series)) {
            continue;
        }
        QList<QPointF> line;
        line.reserve(series.points.size() + 1);
        for (const QPointF& p : series.points) {
            line.append(on_sixteenths(polar_point(c, p.x(), p.y())));
        }
        if (line.size() > 2) {
            line.append(line.constFirst());
        }
        painter.setPen(series.pen);
        painter.drawPolyline(line.constData(), static_cast<int>(line.size()));
    }

    for (int i = 0; i < series_count; ++i) {
        const ChartSeries& series = series_[i];
        paint_check_box(painter, l.boxes[i], series.pen.color(), series.visible);
        painter.setPen(series.visible ? QColor(Qt::black) : hidden_color);
        painter.drawText(l.texts[i], Qt::AlignLeft | Qt::AlignVCenter, series.name);
    }
    painter.restore();
}

void ReadingFieldChart::render(QPainter& painter, const QRectF& target, const QSizeF& size) const {
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / size.width(), target.height() / size.height());
    paint(painter, QRectF(QPointF(0, 0), size));
    painter.restore();
}

QRectF ReadingFieldChart::legend_entry(const QRectF& area, int index) const {
    const Layout l = layout(area);
    return l.boxes[index].united(l.texts[index]);
}

std::optional<int> ReadingFieldChart::legend_entry_at(const QRectF& area,
                                                      const QPointF& position) const {
    const Layout l = layout(area);
    for (int i = 0; i < series_count; ++i) {
        if (l.boxes[i].united(l.texts[i]).contains(position)) {
            return i;
        }
    }
    return std::nullopt;
}
