/*
 * Checks how the calculator window shares out extra room among its widgets, how it saves its chart
 * as a picture and which links it opens. The tests drive the real form: resize_to sets the size,
 * clicks go to widgets found by object name, and results are read from widget geometry, the saved
 * file or the errors and links the fixture records. A file dialog's answer has to be queued before
 * the click that asks for it.
 */
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "support/build_info.h"
#include "tests/calc_ui/window_fixture.h"
#include "tests/support/temp_folder.h"

class LayoutAndExport : public WindowTest {
  protected:
    // Qt holds back the resize event of a hidden widget, so the form is shown first; pending
    // events are then processed so that geometry is read after the layout has settled.
    void resize_to(int width, int height) {
        form.show();
        form.resize(width, height);
        QApplication::processEvents();
    }
    QRect geometry(const char* name) { return find<QWidget>(name)->geometry(); }
};

TEST_F(LayoutAndExport, EnlargedWindowGivesTheRoomToChartAndReport) {
    resize_to(1000, 900);
    // Room is added one for one to the design sizes of the next test: 650 - 420 = 230 wider and
    // 598 - 443 = 155 higher. The same 230 and 155 move the close button from (644, 575) to (874,
    // 730).
    EXPECT_EQ(geometry("graph_").size(), QSize(650, 598));
    EXPECT_EQ(geometry("output_pagecontrol_").size(), QSize(669, 659));
    EXPECT_EQ(geometry("output_message_memo_").size(), QSize(655, 620));
    EXPECT_EQ(geometry("close_button_").topLeft(), QPoint(8 + 866, 65 + 665));
    EXPECT_EQ(geometry("calculation_button_").topLeft(), QPoint(8, 65 + 665));
    EXPECT_EQ(geometry("default_settings_button_").topLeft(), QPoint(524, 65 + 665));
    EXPECT_EQ(geometry("vandor_image_").x(), 8 + 1000 - 309);
    EXPECT_EQ(geometry("arrow_image_").x(), 8 + 115 + 193);
    EXPECT_EQ(geometry("graph_direction_label_").x(), 8 + 115 - 8);
    EXPECT_EQ(geometry("signal_shape_").topLeft(), QPoint(8 + 951, 65 + 714));
    EXPECT_EQ(geometry("full_reading_label_").topLeft(), QPoint(8 + 837, 65 + 714));
    EXPECT_EQ(geometry("status_message_label_").y(), 65 + 700);
    EXPECT_EQ(geometry("status_message_memo_"), QRect(8, 65 + 715, 831, 64));
    EXPECT_EQ(geometry("copyright_label_").y(), 65 + 783);
    EXPECT_EQ(geometry("version_label_").topLeft(), QPoint(8 + 901, 65 + 783));
    EXPECT_EQ(geometry("input_pagecontrol_"), QRect(8, 65, 297, 504));
}

TEST_F(LayoutAndExport, SmallerWindowKeepsTheDesignPlaces) {
    resize_to(1000, 900);
    // Starting from the enlarged window makes the widgets travel back. The close button's expected
    // x of 644 lies beyond the requested width of 600, so the layout stops shrinking at the design
    // places.
    resize_to(600, 500);
    EXPECT_EQ(geometry("graph_"), QRect(3, 30, 420, 443));
    EXPECT_EQ(geometry("output_pagecontrol_"), QRect(315, 65, 439, 504));
    EXPECT_EQ(geometry("close_button_").topLeft(), QPoint(644, 575));
    EXPECT_EQ(geometry("status_message_memo_"), QRect(8, 625, 601, 64));
    EXPECT_EQ(geometry("version_label_").topLeft(), QPoint(679, 693));
    EXPECT_EQ(geometry("vandor_image_").topLeft(), QPoint(469, 0));
}

TEST_F(LayoutAndExport, SaveImageWritesABmpOfTheChartAtItsOnScreenSize) {
    resize_to(900, 800);
    const TempFolder folder;
    const std::string path = (folder.path() / "chart.bmp").string();
    dialogs.answer_next("save picture", path);
    QTest::mouseClick(find<QPushButton>("save_graph_button_"), Qt::LeftButton);
    std::ifstream file(path, std::ios::binary);
    // Zeroed, so a file that is missing or too short fails the comparison instead of leaving stray
    // bytes in it.
    char magic[2] = {};
    file.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), "BM");
    const QImage image(QString::fromStdString(path), "BMP");
    EXPECT_EQ(image.size(), find<QWidget>("graph_")->size());
    EXPECT_EQ(image.size(), QSize(550, 498));
    // The picture is the chart: its plot area is drawn, not a blank.
    EXPECT_GT(image.convertToFormat(QImage::Format_Indexed8).colorCount(), 2);
    EXPECT_TRUE(dialogs.errors.empty());

    dialogs.answer_next("save picture", "/nonexistent/folder/chart.bmp");
    QTest::mouseClick(find<QPushButton>("save_graph_button_"), Qt::LeftButton);
    // The list was empty after the first save, so this one entry comes from the folder that does
    // not exist.
    EXPECT_EQ(dialogs.errors.size(), 1u);
}

TEST_F(LayoutAndExport, CopyrightLineAndLogoOpenTheMakersWebSite) {
    form.show();
    auto* copyright = find<QLabel>("copyright_label_");
    EXPECT_FALSE(copyright->text().isEmpty());
    EXPECT_EQ(copyright->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(copyright, Qt::LeftButton);
    QTest::mouseClick(find<QLabel>("vandor_image_"), Qt::LeftButton);
    EXPECT_EQ(links.opened, (std::vector<std::string>{maker_web_address, maker_web_address}));
}
