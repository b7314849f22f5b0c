#pragma once

#include <QFont>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <array>
#include <optional>

#include "calc/calculation_records.h"
#include "calc_ui/polar_geometry.h"

class QPainter;
class QRectF;

// One series of the chart: its legend text, its line, its points as (angle in degrees, value),
// in ascending order of their angle, and whether it is shown.
struct ChartSeries {
    QString name;
    QPen pen;
    QList<QPointF> points;
    bool visible = false;
};

// The polar chart of the reading field: ten series, the scan field and the scanner line of
// each of the five scanners, on a polar circle with a silver grid and angle labels, and below
// it a legend with a check box for each series. It paints itself with a QPainter on any
// device: the window's graph, an image, a PDF page, a printer or an SVG drawing. Angles and
// values are those of polar_geometry.h: 0 degrees up, counter-clockwise, values 0 ... 125.
class ReadingFieldChart {
  public:
    static constexpr int series_count = 2 * max_scanners;
    static constexpr double outer_radius = polar_scale;
    static constexpr int design_width = 420;  // pixels, as the window is designed
    static constexpr int design_height = 443;
    static constexpr QSize design_size{design_width, design_height};

    explicit ReadingFieldChart(const QFont& font);

    // Redraws all ten series and shows those of the scanners in use.
    void draw(const ScannerSetup& setup, const ReadingFieldResult& result);
    // Shows what the other chart shows: the points of its series and which are shown.
    void show_as(const ReadingFieldChart& other);

    // Paints the chart laid out in `area` of the painter's coordinates.
    void paint(QPainter& painter, const QRectF& area) const;
    // Paints the chart as laid out at `size` in pixels, scaled into the target: as vectors on
    // a PDF or printer painter.
    void render(QPainter& painter, const QRectF& target, const QSizeF& size) const;

    const QFont& font() const { return font_; }
    void set_font(const QFont& font);

    // In legend order: scan field 1, scanner 1, scan field 2, ...
    const ChartSeries& series(int index) const { return series_[index]; }
    const ChartSeries& scan_field(int scanner) const { return series_[2 * scanner]; }
    const ChartSeries& scan_line(int scanner) const { return series_[2 * scanner + 1]; }

    // Where the legend entry of a series (its check box and text) lies when the chart is laid
    // out in `area`, and the series whose entry lies at a position there; none elsewhere.
    QRectF legend_entry(const QRectF& area, int index) const;
    std::optional<int> legend_entry_at(const QRectF& area, const QPointF& position) const;
    // Shows a hidden series and hides a shown one, as a click on its legend entry does.
    void toggle_series(int index);

    // Where the polar circle lies when the chart is laid out in `area`.
    PolarCircle circle_in(const QRectF& area) const;

  private:
    struct Layout;
    Layout layout(const QRectF& area) const;

    QFont font_;
    std::array<ChartSeries, series_count> series_;
};
