#include "calc_ui/reading_field_chart.h"

#include <QCategoryAxis>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPolarChart>
#include <QResizeEvent>
#include <QValueAxis>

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

const QColor grid_color(192, 192, 192);  // silver
constexpr int angle_step = 15;
constexpr int radius_step = 20;
constexpr int legend_height = 68;  // three rows of entries

// Points in ascending order of their axis angle. A curve that starts at 0 is closed through
// 360, the same direction: a segment drawn back to the first point would run backwards in angle,
// which the polar chart draws as a spoke from the centre. A line of two points is closed
// already: drawing it back would lay the dashes over the gaps.
void set_closed_curve(QLineSeries* series, QList<QPointF> points) {
    std::sort(points.begin(), points.end(),
              [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    if (points.size() > 2 && points.constFirst().x() == 0.0) {
        points.append(QPointF(360.0, points.constFirst().y()));
    }
    series->replace(points);
}

// The end of a scanner line on the angular axis. The polar chart leaves out a straight segment
// that starts at 0, so that direction is given as 360.
double line_end_angle(double degrees) {
    const double angle = ReadingFieldChart::axis_angle(degrees);
    return angle == 0.0 ? 360.0 : angle;
}

}  // namespace

double ReadingFieldChart::axis_angle(double degrees) {
    // Qt's polar chart counts clockwise from the top; the calculator counts counter-clockwise.
    const double angle = std::fmod(360.0 - degrees, 360.0);
    return angle < 0.0 ? angle + 360.0 : angle;
}

ReadingFieldChart::ReadingFieldChart(QChartView* view) : QObject(view), view_(view) {
    chart_ = new QPolarChart();
    chart_->setFont(view->font());
    chart_->setBackgroundRoundness(0);
    chart_->layout()->setContentsMargins(0, 0, 0, 0);
    chart_->setMargins(QMargins(4, 4, 4, 4 + legend_height));
    chart_->setTitle(QString());  // the chart's own title is never shown

    auto* angles = new QCategoryAxis();
    angles->setRange(0.0, 360.0);
    angles->setStartValue(0.0);
    angles->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int axis = angle_step; axis <= 360; axis += angle_step) {
        angles->append(QString("%1°").arg((360 - axis) % 360), axis);
    }
    angles->setLabelsFont(view->font());
    angles->setGridLinePen(QPen(grid_color, 1));
    angles->setLinePen(QPen(grid_color, 1));
    chart_->addAxis(angles, QPolarChart::PolarOrientationAngular);

    auto* radii = new QValueAxis();
    radii->setRange(0.0, outer_radius);
    radii->setTickType(QValueAxis::TicksDynamic);
    radii->setTickAnchor(0.0);
    radii->setTickInterval(radius_step);
    radii->setLabelsVisible(false);
    radii->setGridLinePen(QPen(grid_color, 1));
    radii->setLinePen(QPen(grid_color, 1));
    chart_->addAxis(radii, QPolarChart::PolarOrientationRadial);

    for (int i = 0; i < series_count; ++i) {
        auto* series = new QLineSeries();
        series->setName(looks[i].legend);
        series->setPen(QPen(looks[i].color, 2, looks[i].line));
        series->setPointsVisible(false);
        series->setPointLabelsVisible(false);
        chart_->addSeries(series);
        series->attachAxis(angles);
        series->attachAxis(radii);
        series_[i] = series;
    }

    // The legend stands below the chart, its entries flowing in rows from the top; detached,
    // because the chart's own legend keeps all ten entries in one row.
    QLegend* legend = chart_->legend();
    legend->setAlignment(Qt::AlignTop);
    legend->detachFromChart();
    legend->setBackgroundVisible(false);
    legend->setFont(view->font());
    for (QLegendMarker* marker : legend->markers()) {
        connect(marker, &QLegendMarker::clicked, this, [this, marker] {
            auto* series = static_cast<QLineSeries*>(marker->series());
            show_series(series, !series->isVisible());
        });
    }
    connect(chart_, &QGraphicsWidget::geometryChanged, this, &ReadingFieldChart::place_legend);

    view_->setChart(chart_);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setRenderHint(QPainter::Antialiasing);
    place_legend();
}

void ReadingFieldChart::place_legend() {
    const QRectF area = chart_->geometry();
    chart_->legend()->setGeometry(QRectF(area.left() + 4, area.bottom() - legend_height - 2,
                                         area.width() - 8, legend_height));
}

void ReadingFieldChart::show_series(QLineSeries* series, bool shown) {
    series->setVisible(shown);
    // A hidden series keeps its legend entry, drawn faint, so that it can be shown again.
    for (QLegendMarker* marker : chart_->legend()->markers(series)) {
        marker->setVisible(true);
        QColor label = marker->labelBrush().color();
        label.setAlphaF(shown ? 1.0 : 0.4);
        marker->setLabelBrush(label);
        QColor box = series->pen().color();
        box.setAlphaF(shown ? 1.0 : 0.25);
        marker->setBrush(box);
        marker->setPen(QPen(shown ? Qt::black : Qt::gray, 1));
    }
}

void ReadingFieldChart::draw(const ScannerSetup& setup, const ReadingFieldResult& result) {
    for (int i = 0; i < max_scanners; ++i) {
        const double radius = 80.0 + 10.0 * i;
        QList<QPointF> field;
        field.reserve(label_angles);
        for (int j = 0; j < 360; ++j) {
            field.append(QPointF(axis_angle(j), radius * result.read_flags[i][j]));
        }
        set_closed_curve(scan_field(i), std::move(field));

        const double end = i < setup.count ? outer_radius : 0.0;
        const double o = setup.orientation[i];
        set_closed_curve(scan_line(i), {QPointF(line_end_angle(o), end),
                                        QPointF(line_end_angle(o + 180.0), end)});
    }
    for (int i = 0; i < max_scanners; ++i) {
        const bool in_use = i < setup.count;
        show_series(scan_field(i), in_use);
        show_series(scan_line(i), in_use);
    }
}

void ReadingFieldChart::show_as(const ReadingFieldChart& other) {
    for (int i = 0; i < series_count; ++i) {
        series_[i]->replace(other.series(i)->points());
        show_series(series_[i], other.series(i)->isVisible());
    }
}

void ReadingFieldChart::render(QPainter& painter, const QRectF& target) {
    // A view that was never shown has not had its size applied to the chart yet.
    const QRectF area(QPointF(0, 0), view_->size());
    if (chart_->geometry() != area) {
        QResizeEvent resize(view_->size(), view_->size());
        QCoreApplication::sendEvent(view_, &resize);
        chart_->layout()->activate();
    }
    view_->scene()->render(&painter, target, area);
}
