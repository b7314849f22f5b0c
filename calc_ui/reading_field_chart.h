#pragma once

#include <QObject>

#include <array>

#include "calc/calculation_records.h"

class QChartView;
class QPainter;
class QPolarChart;
class QLineSeries;
class QRectF;

// The polar chart of the reading field in the window's graph_ view: ten series, the scan
// field and the scanner line of each of the five scanners. Angles are the calculator's:
// 0 degrees points up along the transport direction and angles grow counter-clockwise, so
// 90 degrees points left. Radius 0 is the centre, 125 the outer circle.
class ReadingFieldChart : public QObject {
    Q_OBJECT

  public:
    static constexpr int series_count = 2 * max_scanners;
    static constexpr double outer_radius = 125.0;
    static constexpr int design_width = 420;  // pixels, as the window is designed
    static constexpr int design_height = 443;

    explicit ReadingFieldChart(QChartView* view);

    // Redraws all ten series and shows those of the scanners in use.
    void draw(const ScannerSetup& setup, const ReadingFieldResult& result);
    // Shows what the other chart shows: the points of its series and which are shown.
    void show_as(const ReadingFieldChart& other);

    // Paints the chart as drawn, its legend included, into the target on the painter's
    // device: as vectors on a PDF, SVG or printer painter.
    void render(QPainter& painter, const QRectF& target);

    QPolarChart* chart() const { return chart_; }
    // In legend order: scan field 1, scanner 1, scan field 2, ...
    QLineSeries* series(int index) const { return series_[index]; }
    QLineSeries* scan_field(int scanner) const { return series_[2 * scanner]; }
    QLineSeries* scan_line(int scanner) const { return series_[2 * scanner + 1]; }

    // Where the chart's angular axis puts a calculator angle.
    static double axis_angle(double degrees);

  private:
    void place_legend();
    void show_series(QLineSeries* series, bool shown);

    QChartView* view_;
    QPolarChart* chart_;
    std::array<QLineSeries*, series_count> series_{};
};
