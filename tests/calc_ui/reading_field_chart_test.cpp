#include <QChartView>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPolarChart>

#include <cmath>

#include "calc_ui/reading_field_chart.h"
#include "tests/calc_ui/window_fixture.h"

class Chart : public WindowTest {
  protected:
    void SetUp() override {
        form.show();
        QApplication::processEvents();
    }
    ReadingFieldChart& chart() { return form.chart(); }
    QPointF centre() {
        return chart().chart()->mapToPosition(QPointF(0.0, 0.0), chart().series(0));
    }
    // Radius of the outer circle on the screen.
    double outer_circle_pixels() {
        return std::abs((chart().chart()->mapToPosition(
                             QPointF(0.0, ReadingFieldChart::outer_radius), chart().series(0)) -
                         centre())
                            .y());
    }
    // Screen positions of a series' points that lie off the centre.
    std::vector<QPointF> drawn_off_centre(QLineSeries* series) {
        std::vector<QPointF> points;
        for (const QPointF& p : series->points()) {
            if (p.y() > 0.0) {
                points.push_back(chart().chart()->mapToPosition(p, series) - centre());
            }
        }
        return points;
    }
    std::vector<int> shown() {
        std::vector<int> visible;
        for (int i = 0; i < ReadingFieldChart::series_count; ++i) {
            if (chart().series(i)->isVisible()) {
                visible.push_back(i);
            }
        }
        return visible;
    }
};

TEST_F(Chart, TwoScannersShowExactlyTheirScanFieldsAndScannerLines) {
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3}));
    const char* legend[] = {"scan field 1", "scanner 1", "scan field 2", "scanner 2",
                            "scan field 3", "scanner 3", "scan field 4", "scanner 4",
                            "scan field 5", "scanner 5"};
    const QColor colours[] = {
        {255, 128, 255}, {0, 128, 255}, {0, 128, 64}, {255, 128, 0}, {255, 255, 0}};
    for (int i = 0; i < ReadingFieldChart::series_count; ++i) {
        const QLineSeries* series = chart().series(i);
        EXPECT_EQ(series->name(), legend[i]);
        EXPECT_EQ(series->pen().color(), colours[i / 2]) << i;
        EXPECT_EQ(series->pen().width(), 2);
        EXPECT_EQ(series->pen().style(), i % 2 == 0 ? Qt::SolidLine : Qt::DashDotLine) << i;
    }
    for (int k = 0; k < 5; ++k) {
        // Closed curves: the last point repeats the first, at 360 for 0; a scanner line is one
        // diameter.
        const QList<QPointF> field = chart().scan_field(k)->points();
        EXPECT_EQ(field.constFirst().x(), 0.0) << k;
        EXPECT_EQ(field.constLast(), QPointF(360.0, field.constFirst().y())) << k;
        EXPECT_EQ(chart().scan_line(k)->count(), 2) << k;
    }
    // The inactive scanners' points are drawn too, on the centre for the scanner lines.
    EXPECT_EQ(chart().scan_field(4)->count(), 361);
    EXPECT_EQ(chart().scan_line(4)->at(0).y(), 0.0);
    EXPECT_EQ(chart().scan_line(1)->at(0).y(), ReadingFieldChart::outer_radius);
}

TEST_F(Chart, ZeroDegreesPointsUpAndAnglesGrowCounterClockwise) {
    ScannerSetup setup;
    setup.count = 3;
    setup.orientation = {0.0, 45.0, 90.0, 10.0, 10.0};
    ReadingFieldResult result;
    result.count = 3;
    for (int j = 80; j <= 100; ++j) {
        result.read_flags[0][j] = 1.0;  // scanner 1 reads only around 90 degrees
    }
    form.visualize_calculated_data(setup, result);
    const double radius = outer_circle_pixels();
    ASSERT_GT(radius, 100.0);

    // Scanner 1 at 0 degrees: a vertical line along the transport direction.
    const auto line_0 = drawn_off_centre(chart().scan_line(0));
    ASSERT_FALSE(line_0.empty());
    for (const QPointF& p : line_0) {
        EXPECT_NEAR(p.x(), 0.0, 1.0);
        EXPECT_NEAR(std::abs(p.y()), radius, 1.0);
    }
    // Scanner 2 at 45 degrees: from upper left to lower right.
    for (const QPointF& p : drawn_off_centre(chart().scan_line(1))) {
        EXPECT_NEAR(std::abs(p.x()), radius / std::sqrt(2.0), 1.0);
        EXPECT_GT(p.x() * p.y(), 0.0) << "upper left or lower right, y growing downwards";
    }
    // Scanner 3 at 90 degrees: horizontal.
    for (const QPointF& p : drawn_off_centre(chart().scan_line(2))) {
        EXPECT_NEAR(p.y(), 0.0, 1.0);
    }
    // The scan field read around 90 degrees lies on the left, on radius 80.
    const auto field = drawn_off_centre(chart().scan_field(0));
    ASSERT_EQ(field.size(), 21u);
    for (const QPointF& p : field) {
        EXPECT_LT(p.x(), -0.9 * radius * 80.0 / 125.0);
        EXPECT_NEAR(std::hypot(p.x(), p.y()), radius * 80.0 / 125.0, 1.0);
    }
    EXPECT_TRUE(drawn_off_centre(chart().scan_field(1)).empty());
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(Chart, LegendHidesAndShowsASeriesUntilTheNextDrawing) {
    QLegendMarker* marker = chart().chart()->legend()->markers(chart().scan_field(1)).constFirst();
    emit marker->clicked();
    EXPECT_FALSE(chart().scan_field(1)->isVisible());
    EXPECT_TRUE(marker->isVisible());
    emit marker->clicked();
    EXPECT_TRUE(chart().scan_field(1)->isVisible());
    emit marker->clicked();
    form.session().do_calculation();
    EXPECT_TRUE(chart().scan_field(1)->isVisible());
}

// What is painted, not only where the points lie: a scanner line along the transport direction
// and a scan field that is read across 0 degrees.
TEST_F(Chart, PaintsTheLineAtZeroDegreesAndNoSpokeWhereTheFieldCrossesZero) {
    ScannerSetup setup;
    setup.count = 2;
    setup.orientation = {0.0, 135.0, 90.0, 90.0, 90.0};
    ReadingFieldResult result;
    result.count = 2;
    for (int j = 0; j < 360; ++j) {
        result.read_flags[1][j] = (j <= 10 || j >= 350) ? 1.0 : 0.0;
    }
    form.visualize_calculated_data(setup, result);
    QApplication::processEvents();
    auto* view = form.findChild<QChartView*>("graph_");
    ASSERT_NE(view, nullptr);
    const QImage image = view->grab().toImage();
    const QPointF c = centre();
    const double outer = outer_circle_pixels();
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue()) <
               90;
    };
    // Pixels of a colour in a vertical strip at the centre, between two fractions of the radius
    // above (sign -1) or below (sign 1) the centre.
    const auto count = [&](QColor colour, double from, double to, int sign) {
        int found = 0;
        for (int dy = static_cast<int>(from * outer); dy <= static_cast<int>(to * outer); ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint p(static_cast<int>(std::lround(c.x())) + dx,
                               static_cast<int>(std::lround(c.y())) + sign * dy);
                found += near(image.pixelColor(p), colour) ? 1 : 0;
            }
        }
        return found;
    };
    const QColor scanner_1(255, 128, 255);
    const QColor field_2(0, 128, 255);
    EXPECT_GT(count(scanner_1, 0.8, 0.98, -1), 5) << "scanner line 1 above the centre";
    EXPECT_GT(count(scanner_1, 0.8, 0.98, 1), 5) << "scanner line 1 below the centre";
    EXPECT_EQ(count(field_2, 0.1, 0.6, -1), 0) << "no spoke from the centre to the field";
    EXPECT_GT(count(field_2, 0.6, 0.8, -1), 0) << "the field itself crosses 0 degrees";
}
