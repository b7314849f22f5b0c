#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "calc_ui/chart_files.h"
#include "calc_ui/chart_svg.h"
#include "calc_ui/headless_report.h"
#include "calc_ui/reading_field_chart.h"
#include "calc_ui/reading_field_chart_view.h"
#include "tests/calc_ui/window_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

const QColor field_1(255, 128, 255);  // also scanner line 1
const QColor field_2(0, 128, 255);    // also scanner line 2
const QColor field_3(0, 128, 64);
const QColor field_4(255, 128, 0);
const QColor field_5(255, 255, 0);

bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           90;
}

// The colour is painted at the point or one pixel beside it.
bool painted_near(const QImage& image, const QPointF& p, const QColor& colour) {
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const QPoint at(static_cast<int>(std::lround(p.x())) + dx,
                            static_cast<int>(std::lround(p.y())) + dy);
            if (near(image.pixelColor(at), colour)) {
                return true;
            }
        }
    }
    return false;
}

// A chart painted into an image of the design size, and where its polar circle lies.
struct Painted {
    ReadingFieldChart chart{QFont()};
    QImage image{ReadingFieldChart::design_width, ReadingFieldChart::design_height,
                 QImage::Format_RGB32};
    PolarCircle circle;

    Painted(const ScannerSetup& setup, const ReadingFieldResult& result) {
        chart.draw(setup, result);
        QPainter painter(&image);
        chart.paint(painter, QRectF(image.rect()));
        painter.end();
        circle = chart.circle_in(QRectF(image.rect()));
    }

    bool painted_at(double degrees, double value, const QColor& colour) const {
        return painted_near(image, polar_point(circle, degrees, value), colour);
    }
    // How many of the values from..to (in steps of 1) along the angle show the colour.
    int painted_along(double degrees, int from, int to, const QColor& colour) const {
        int found = 0;
        for (int v = from; v <= to; ++v) {
            found += painted_at(degrees, v, colour) ? 1 : 0;
        }
        return found;
    }
};

ScannerSetup scanners(int count, std::array<double, max_scanners> orientation) {
    ScannerSetup setup;
    setup.count = count;
    setup.orientation = orientation;
    return setup;
}

// Every scanner reads the label at every angle.
ReadingFieldResult read_everywhere() {
    ReadingFieldResult result;
    for (auto& flags : result.read_flags) {
        flags.fill(1.0);
    }
    return result;
}

std::vector<int> shown(const ReadingFieldChart& chart) {
    std::vector<int> visible;
    for (int i = 0; i < ReadingFieldChart::series_count; ++i) {
        if (chart.series(i).visible) {
            visible.push_back(i);
        }
    }
    return visible;
}

class PaintedChart : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { test_application(); }
};

}  // namespace

// Two scanners that read everywhere: full circles at radius 80 and 90 and the two scanner lines;
// the other series are computed but not drawn.
TEST_F(PaintedChart, TwoScannersShowExactlyFourSeriesAndAFullCircleAtEachRadius) {
    const Painted painted(scanners(2, {0, 45, 90, 90, 90}), read_everywhere());
    EXPECT_EQ(shown(painted.chart), (std::vector<int>{0, 1, 2, 3}));
    for (int a = 0; a < 360; ++a) {
        if (std::abs(a % 180 - 45) > 3) {  // scanner line 2 is painted over it there
            EXPECT_TRUE(painted.painted_at(a, 80, field_1)) << a;
        }
        EXPECT_TRUE(painted.painted_at(a, 90, field_2)) << a;
        EXPECT_FALSE(painted.painted_at(a, 100, field_3)) << a;
        EXPECT_FALSE(painted.painted_at(a, 110, field_4)) << a;
        EXPECT_FALSE(painted.painted_at(a, 120, field_5)) << a;
    }
    EXPECT_EQ(painted.chart.scan_field(4).points.size(), 360);
    EXPECT_EQ(painted.chart.scan_line(4).points, (QList<QPointF>{QPointF(90, 0), QPointF(270, 0)}));
}

// Orientation 0 runs along the transport direction, 45 from upper left to lower right: the
// dash-dot line is painted along most of its length, and nothing of it across.
TEST_F(PaintedChart, ScannerLinesAreDiametersAlongTheirOrientation) {
    ReadingFieldResult nowhere;
    const Painted painted(scanners(2, {0, 45, 90, 90, 90}), nowhere);
    const PolarCircle& c = painted.circle;
    EXPECT_NEAR(polar_point(c, 0, 125).x(), c.centre.x(), 1e-9);
    EXPECT_LT(polar_point(c, 0, 125).y(), c.centre.y());
    EXPECT_LT(polar_point(c, 45, 125).x(), c.centre.x());
    EXPECT_LT(polar_point(c, 45, 125).y(), c.centre.y());
    for (const double a : {0.0, 180.0}) {
        EXPECT_GT(painted.painted_along(a, 10, 124, field_1), 70) << a;
        EXPECT_EQ(painted.painted_along(a + 90, 10, 124, field_1), 0) << a;
    }
    for (const double a : {45.0, 225.0}) {
        EXPECT_GT(painted.painted_along(a, 10, 124, field_2), 70) << a;
        EXPECT_EQ(painted.painted_along(a + 90, 10, 124, field_2), 0) << a;
    }
    // Just inside the outer circle; none beyond it.
    EXPECT_TRUE(painted.painted_at(0, 123, field_1));
    EXPECT_FALSE(painted.painted_at(0, 135, field_1));
}

TEST_F(PaintedChart, AFieldReadFrom10To50DegreesIsAnArcJoinedToTheCentre) {
    ReadingFieldResult result;
    for (int j = 10; j <= 50; ++j) {
        result.read_flags[0][j] = 1.0;
    }
    const Painted painted(scanners(1, {150, 0, 0, 0, 0}), result);
    for (int a = 10; a <= 50; ++a) {
        EXPECT_TRUE(painted.painted_at(a, 80, field_1)) << a;
    }
    for (int a = 55; a <= 355; ++a) {
        if (std::abs(a % 180 - 150) > 3) {  // the scanner line, in the same colour
            EXPECT_FALSE(painted.painted_at(a, 80, field_1)) << a;
        }
    }
    // The spokes from the centre at 9 and 51 degrees to the arc's ends; nothing between.
    EXPECT_TRUE(painted.painted_at(9.5, 40, field_1));
    EXPECT_TRUE(painted.painted_at(50.5, 40, field_1));
    EXPECT_FALSE(painted.painted_at(30, 40, field_1));
    EXPECT_FALSE(painted.painted_at(30, 65, field_1));
}

// The chart is a circle however the area is shaped.
TEST_F(PaintedChart, CircleFitsAnyAreaAndStaysRound) {
    const ReadingFieldChart chart{QFont()};
    for (const QRectF& area :
         {QRectF(0, 0, 420, 443), QRectF(10, 20, 900, 400), QRectF(0, 0, 300, 1000)}) {
        const PolarCircle c = chart.circle_in(area);
        EXPECT_GT(c.radius, 50.0);
        EXPECT_TRUE(area.contains(
            QRectF(c.centre.x() - c.radius, c.centre.y() - c.radius, 2 * c.radius, 2 * c.radius)))
            << area.width() << "x" << area.height();
        EXPECT_NEAR(c.centre.x(), area.center().x(), 1e-9);
    }
}

// The SVG drawing holds the series as polylines whose points are the chart's geometry.
TEST_F(PaintedChart, SvgHoldsEachShownSeriesAsAPolylineOfItsPoints) {
    ReadingFieldResult result;
    for (int j = 10; j <= 50; ++j) {
        result.read_flags[1][j] = 1.0;
    }
    ReadingFieldChart chart{QFont()};
    chart.draw(scanners(2, {30, 200, 0, 0, 0}), result);
    const QByteArray svg = chart_svg(chart, ReadingFieldChart::design_size, "Reading field");
    const PolarCircle c = chart.circle_in(QRectF(QPointF(0, 0), ReadingFieldChart::design_size));
    constexpr double tolerance = 1.0 / 32.0 + 1e-3;  // vertices lie on sixteenths of a pixel

    QXmlStreamReader xml(svg);
    std::map<QString, std::vector<QPointF>> polylines;  // by stroke and dash pattern
    QString root;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (root.isEmpty()) {
            root = xml.name().toString() + " " + xml.attributes().value("viewBox").toString();
        }
        if (xml.name() == u"polyline") {
            const QString key =
                xml.attributes().value("stroke").toString() +
                (xml.attributes().hasAttribute("stroke-dasharray") ? " dashed" : "");
            std::vector<QPointF>& points = polylines[key];
            for (const auto& pair : xml.attributes().value("points").split(u' ')) {
                const auto xy = pair.split(u',');
                points.emplace_back(xy[0].toDouble(), xy[1].toDouble());
            }
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(polylines["#c0c0c0"].size(), 0u);  // the grid's radial lines
    polylines.erase("#c0c0c0");
    EXPECT_EQ(root, "svg 0 0 420 443");

    // Scan field 1 reads nowhere and is not drawn; scan field 2 runs round 0 ... 359 and closes.
    EXPECT_EQ(polylines.count("#ff80ff"), 0u);
    const std::vector<QPointF>& field = polylines["#0080ff"];
    ASSERT_EQ(field.size(), 361u);
    for (int j = 0; j < 360; ++j) {
        const QPointF expected = polar_point(c, j, j >= 10 && j <= 50 ? 90.0 : 0.0);
        EXPECT_NEAR(field[j].x(), expected.x(), tolerance) << j;
        EXPECT_NEAR(field[j].y(), expected.y(), tolerance) << j;
    }
    EXPECT_EQ(field.back(), field.front());
    for (const auto& [key, orientation] :
         {std::pair{"#ff80ff dashed", 30.0}, {"#0080ff dashed", 200.0}}) {
        const std::vector<QPointF>& line = polylines[key];
        ASSERT_EQ(line.size(), 2u) << key;
        for (int end = 0; end < 2; ++end) {
            const QPointF expected = polar_point(c, orientation + 180.0 * end, 125.0);
            EXPECT_NEAR(line[end].x(), expected.x(), tolerance) << key;
            EXPECT_NEAR(line[end].y(), expected.y(), tolerance) << key;
        }
    }
    EXPECT_EQ(polylines.size(), 3u);
}

// Another program reads the drawing as it is meant: rsvg-convert paints it without a warning.
TEST_F(PaintedChart, SvgOpensInAnotherRendererWithoutWarnings) {
    ReadingFieldChart chart{QFont()};
    chart.draw(scanners(2, {30, 200, 0, 0, 0}), read_everywhere());
    const TempFolder folder;
    const std::filesystem::path svg = folder.path() / "chart.svg";
    std::ofstream(svg, std::ios::binary)
        << chart_svg(chart, ReadingFieldChart::design_size, "Reading <field> & more").toStdString();
    QProcess rsvg;
    rsvg.start("rsvg-convert",
               {"--output", QString::fromStdString((folder.path() / "chart.png").string()),
                QString::fromStdString(svg.string())});
    if (!rsvg.waitForStarted()) {
        GTEST_SKIP() << "no rsvg-convert (librsvg2-bin)";
    }
    ASSERT_TRUE(rsvg.waitForFinished(30000));
    EXPECT_EQ(rsvg.exitCode(), 0);
    EXPECT_EQ(rsvg.readAllStandardError().toStdString(), "");
    const QImage png(QString::fromStdString((folder.path() / "chart.png").string()));
    ASSERT_EQ(png.size(), QSize(420, 443));
    // The same picture: scan field 2's circle where the chart paints it.
    const PolarCircle c = chart.circle_in(QRectF(png.rect()));
    for (const int a : {0, 100, 250}) {
        EXPECT_TRUE(painted_near(png, polar_point(c, a, 90), field_2)) << a;
    }
}

class ChartInWindow : public WindowTest {
  protected:
    void SetUp() override {
        form.show();
        QApplication::processEvents();
    }
    ReadingFieldChartView* view() { return find<ReadingFieldChartView>("graph_"); }
    void click_legend(int index) {
        const QRectF entry = view()->chart().legend_entry(QRectF(view()->rect()), index);
        QTest::mouseClick(view(), Qt::LeftButton, {}, entry.center().toPoint());
    }
};

// The window's chart is the one the form draws; clicking a legend entry hides or shows its
// series on the screen until the next drawing; a click beside the entries changes nothing.
TEST_F(ChartInWindow, LegendClickHidesAndShowsASeriesUntilTheNextDrawing) {
    ASSERT_EQ(&view()->chart(), &form.chart());
    EXPECT_EQ(shown(form.chart()), (std::vector<int>{0, 1, 2, 3}));
    const auto field_2_on_screen = [this] {
        const QImage image = view()->grab().toImage();
        const PolarCircle c = form.chart().circle_in(QRectF(view()->rect()));
        int found = 0;
        for (int a = 0; a < 360; a += 5) {
            found += near(image.pixelColor(polar_point(c, a, 90).toPoint()), field_2) ? 1 : 0;
        }
        return found;
    };
    ASSERT_GT(field_2_on_screen(), 10);

    click_legend(2);
    EXPECT_FALSE(form.chart().scan_field(1).visible);
    EXPECT_EQ(field_2_on_screen(), 0);
    QTest::mouseClick(view(), Qt::LeftButton, {}, view()->rect().center());
    EXPECT_FALSE(form.chart().scan_field(1).visible);
    click_legend(2);
    EXPECT_TRUE(form.chart().scan_field(1).visible);
    EXPECT_GT(field_2_on_screen(), 10);

    click_legend(7);  // scanner 4, not in use, shown on request
    EXPECT_TRUE(form.chart().scan_line(3).visible);
    click_legend(2);
    form.session().do_calculation();
    EXPECT_EQ(shown(form.chart()), (std::vector<int>{0, 1, 2, 3}));
}

// The report mode paints without the window the very chart the window shows at its design size.
TEST_F(ChartInWindow, HeadlessChartIsTheWindowsChartPixelForPixel) {
    const TempFolder folder;
    const std::string settings =
        folder
            .write("three.txt",
                   "scanner type:\t2\r\nscan frequency:\t1000\r\nreading distance:\t0.45\r\n"
                   "transport speed:\t1.0\r\ncode info:\t0\t0.5\t0\r\nbarcode label:\t20\t100\r\n"
                   "read reliability:\t4\r\nscanners info:\t3\t10\t70\t130\t90\t90\r\n"
                   "low bar height opt:\t1\r\nscanners speed:\t0\t0\t0\t0\t0\r\n"
                   "scanner line:\t1\r\nversion:\t3\r\n")
            .string();
    ASSERT_TRUE(form.session().load_settings_file(settings).valid);
    HeadlessReport headless;
    ASSERT_TRUE(headless.session().load_settings_file(settings).valid);
    ASSERT_EQ(view()->size(), ReadingFieldChart::design_size);
    const QImage window = view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(chart_image(headless.chart(), ReadingFieldChart::design_size), window);
    EXPECT_EQ(shown(headless.chart()), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}
