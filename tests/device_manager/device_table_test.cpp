#include <gtest/gtest.h>

#include <ostream>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "common_forms/about_form.h"
#include "common_forms/proxy_settings_form.h"
#include "common_logic/language_manager.h"
#include "common_logic/registry_settings.h"
#include "device_manager/device_table_dont_ask.h"
#include "device_manager/main_unit.h"
#include "device_manager/window_place.h"
#include "tests/device_manager/text_recorder.h"
#include "tests/device_manager/window_fixture.h"
#include "tests/support/loopback_addresses.h"
#include "tests/support/paint_counter.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_fit.h"

namespace {

using platform::RegistryRoot;
using platform::RegistryValue;

// A answers twice, which makes a duplicate reply that uses up an id without giving a row.
const char* const three_devices = R"([
    {"name": "A", "serial_no": "S1", "source": "127.0.1.1", "copies": 2},
    {"name": "B", "serial_no": "S2", "source": "127.0.1.2"},
    {"name": "C", "serial_no": "S3", "source": "127.0.1.3"}
])";

const char* const one_device = R"([{"name": "A", "serial_no": "S1", "source": "127.0.1.1"}])";

// Opens windows and keeps pointers to the controls the tests use most. These belong to the window
// opened last: opening another one redirects them, and they dangle once that window is destroyed.
class DeviceTable : public DeviceManagerWindowTest {
  protected:
    // The window as built, its first discovery running.
    std::unique_ptr<TMainForm> start_window(CommandLineOptions options = {}) {
        ProgramParts& parts = program_parts();
        forms = &parts.forms;
        // The window is built from the fixture's services, so a test has to change those, such as
        // the locale or the language folder, before this call to have an effect.
        auto window = std::make_unique<TMainForm>(options, services, parts.catalogue, parts.forms);
        opened = window.get();
        table = control<QListWidget>(*window, "table_");
        header = control<QHeaderView>(*window, "table_header_");
        open = control<QPushButton>(*window, "open_button_");
        refresh = control<QPushButton>(*window, "refresh_button_");
        return window;
    }

    // The window once its first discovery has ended.
    std::unique_ptr<TMainForm> open_window(CommandLineOptions options = {}) {
        auto window = start_window(options);
        wait_for_discovery(*window);
        return window;
    }

    // Runs the event loop until the window's discovery has ended.
    static void wait_for_discovery(TMainForm& window) {
        // Returns at once when no discovery is running. A discovery that has not ended after 15
        // seconds fails the test instead of hanging it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.discovering(); }, 15000));
    }

    // Refresh clicked, and its discovery ended.
    void refresh_table(TMainForm& window) {
        QTest::mouseClick(refresh, Qt::LeftButton);
        wait_for_discovery(window);
    }

    std::unique_ptr<TMainForm> autostart_shown_while_searching();

    // The note over the empty list, while it shows.
    QString empty_note() {
        const auto* label = table->viewport()->findChild<QLabel*>();
        EXPECT_NE(label, nullptr);
        // isHidden asks for the label's own state, so this also works while the window itself has
        // not been shown; isVisible would be false then.
        return label != nullptr && !label->isHidden() ? label->text() : QString();
    }

    // The texts one row draws.
    std::vector<TextRecorder::DrawnText> drawn(TMainForm& window, int row,
                                               QRect rect = {0, 0, 404, 16}) {
        TextRecorder recorder;
        QPainter painter(&recorder);
        // A painter on the recorder starts with a default font, so the table's font is set as the
        // list does; the expected base line is computed from that font.
        painter.setFont(table->font());
        // Calls the drawing method directly, so the texts can be checked without the window being
        // on screen. The recorder keeps each text with its position and clip.
        window.table_DrawItem(painter, row, rect, false);
        return recorder.texts;
    }

    std::vector<QString> drawn_texts(TMainForm& window, int row) {
        std::vector<QString> texts;
        for (const TextRecorder::DrawnText& text : drawn(window, row)) {
            texts.push_back(text.text);
        }
        return texts;
    }

    // Lays the rows out, as the event loop does, and draws them.
    void draw_rows() {
        QCoreApplication::processEvents();
        // grab paints the viewport right away instead of waiting for a paint event. Tests rely on
        // this because the Open button is brought up to date when rows are drawn.
        table->viewport()->grab();
    }

    QListWidget* table = nullptr;
    QHeaderView* header = nullptr;
    QPushButton* open = nullptr;
    QPushButton* refresh = nullptr;
    DeviceManagerForms* forms = nullptr;  // those of the last window opened
    TMainForm* opened = nullptr;          // the last window opened; the test owns it

    QWidget& window_under_test() override { return *opened; }
};

TEST_F(DeviceTable, ShowsARowPerDeviceWithIdsFromOneAndAGapAfterADuplicate) {
    SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES();
    SimulatorProcess simulator = scanners(three_devices);
    discover_at(simulator);
    auto window = open_window();

    ASSERT_EQ(table->count(), 3);
    EXPECT_EQ(table->item(0)->text(), "A:S1");
    EXPECT_EQ(table->item(2)->text(), "C:S3");
    EXPECT_EQ(drawn_texts(*window, 0),
              (std::vector<QString>{"1", "A", "S1", "V 3.12.45", "127.0.1.1"}));
    // The ids are 1, 3 and 4, as the second reply of A has used up 2.
    EXPECT_EQ(drawn_texts(*window, 1).front(), "3");
    EXPECT_EQ(drawn_texts(*window, 2).front(), "4");
    window->show();
    QCoreApplication::processEvents();
    // Rows are 16 pixels high, so the second starts at 16. Tests that click rely on this: y 8 is
    // the first row and y 24 the second.
    EXPECT_EQ(table->visualItemRect(table->item(1)), QRect(0, 16, 404, 16));
    EXPECT_EQ(window->windowTitle(), "Vandor VRX Device Tools");
    EXPECT_EQ(header->model()->headerData(4, Qt::Horizontal).toString(), "IP address");
}

TEST_F(DeviceTable, CellsStartAtTheirSectionsThreePixelsBelowTheRowTopAndAreCutAtTheirEdges) {
    SimulatorProcess simulator = scanners(R"([{"name": "A long name, twenty-nine bytes",
        "serial_no": "S1", "source": "127.0.1.1"}])");
    discover_at(simulator);
    auto window = open_window();

    // The row is placed at y 32 and not at 0, so that a cell drawn without regard to the
    // rectangle's offset is noticed.
    const QRect row(0, 32, 404, 16);
    const std::vector<TextRecorder::DrawnText> texts = drawn(*window, 0, row);
    ASSERT_EQ(texts.size(), 5u);
    const int base_line = row.top() + 3 + QFontMetrics(table->font()).ascent();
    // The sections are 50, 102, 101, 50 and 101 pixels wide, 404 in all. The id starts 20 pixels
    // into its section, as the room before it belongs to the warning mark, which leaves its cell
    // 30 wide.
    const std::vector<QRectF> cells{{20, 32, 30, 16},
                                    {50, 32, 102, 16},
                                    {152, 32, 101, 16},
                                    {253, 32, 50, 16},
                                    {303, 32, 101, 16}};
    for (std::size_t column = 0; column < texts.size(); ++column) {
        EXPECT_EQ(texts[column].position, QPointF(cells[column].left(), base_line)) << column;
        EXPECT_EQ(texts[column].clip, cells[column]) << column;
    }
    EXPECT_EQ(texts[1].text, "A long name, twenty-nine bytes");  // no ellipsis
}

TEST_F(DeviceTable, SelectedRowsSwapTheListColours) {
    SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES();
    SimulatorProcess simulator = scanners(one_device);
    discover_at(simulator);
    auto window = open_window();

    const QPalette& palette = table->palette();
    for (bool selected : {false, true}) {
        QImage image(404, 16, QImage::Format_RGB32);
        // Red is in neither of the expected colours, so a pixel the drawing left out shows up.
        image.fill(Qt::red);
        QPainter painter(&image);
        window->table_DrawItem(painter, 0, image.rect(), selected);
        // The painter has to finish before the pixels are read from the image.
        painter.end();
        const QColor base = palette.color(QPalette::Base), text = palette.color(QPalette::Text);
        // Both points lie where no text is drawn, one in the margin before the id and one in the
        // top corner at the right, so they show the row's background. A selected row takes the
        // text colour for it.
        EXPECT_EQ(image.pixelColor(5, 8), selected ? text : base);  // left of the id
        EXPECT_EQ(image.pixelColor(400, 1), selected ? text : base);
    }
}

TEST_F(DeviceTable, DeviceTextsAreLatin1AndNeverMarkup) {
    SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES();
    SimulatorProcess simulator = scanners(R"([
        {"name": "<b>x</b>", "serial_no": "S1", "source": "127.0.1.1",
         "message_name": "Ger\u00e4t <i>1</i>"},
        {"name": "\u00e4\n", "serial_no": "S2", "source": "127.0.1.2"}
    ])");
    discover_at(simulator);
    auto window = open_window();

    ASSERT_EQ(table->count(), 2);
    EXPECT_EQ(drawn_texts(*window, 0).at(1), "<b>x</b>");
    // The line break is kept in the drawn text; copying a row is what replaces control characters.
    EXPECT_EQ(drawn_texts(*window, 1).at(1), QString::fromUtf8("ä\n"));
    EXPECT_EQ(table->item(1)->text(), QString::fromUtf8("ä\n:S2"));

    table->setCurrentRow(0);
    window->open_button_Click();
    // The name for messages is taken from the device's message_name where it has one, and its
    // markup stays plain characters.
    EXPECT_EQ(Language::Manager::instance().device_name, "Gerät <i>1</i>");
    EXPECT_EQ(shell.opened, (std::vector<std::string>{"http://127.0.1.1"}));
}

TEST_F(DeviceTable, OpenFollowsTheSelectionWhenRowsAreDrawnAndAnEmptyRefreshDisablesIt) {
    SimulatorProcess simulator = scanners(one_device);
    discover_at(simulator);
    auto window = open_window();
    window->show();
    EXPECT_FALSE(open->isEnabled());
    // Drawing without a selection must leave the button off; the state follows the selection and
    // not the mere presence of rows.
    draw_rows();
    EXPECT_FALSE(open->isEnabled());

    table->setCurrentRow(0);
    draw_rows();
    EXPECT_TRUE(open->isEnabled());

    // A refresh drops the selection; the next drawing disables Open.
    refresh_table(*window);
    ASSERT_EQ(table->count(), 1);
    draw_rows();
    EXPECT_FALSE(open->isEnabled());

    table->setCurrentRow(0);
    draw_rows();
    ASSERT_TRUE(open->isEnabled());
    simulator.stop();
    refresh_table(*window);
    EXPECT_EQ(table->count(), 0);
    // No drawing is forced here: an empty list draws no row that could update the button, so the
    // refresh itself has to switch it off.
    EXPECT_FALSE(open->isEnabled());
}

TEST_F(DeviceTable, DoubleClickBelowTheRowsAndEnterOpenTheSelectedDevice) {
    SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES();
    SimulatorProcess simulator = scanners(one_device);
    discover_at(simulator);
    auto window = open_window();
    window->show();

    // With nothing selected, neither the key nor a double click below the rows has a device to
    // open.
    QTest::keyClick(table, Qt::Key_Return);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, QPoint(60, 80));
    EXPECT_TRUE(shell.opened.empty());

    // With one row of 16 pixels, y 8 hits it and y 80 lies in the empty space below.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(60, 8));
    ASSERT_EQ(table->currentRow(), 0);
    QTest::keyClick(table, Qt::Key_Return);
    QTest::keyClick(table, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, QPoint(60, 80));
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, QPoint(60, 8));
    // Four openings: Return, Enter on the keypad, the double click below the rows and the one on
    // the row.
    EXPECT_EQ(shell.opened, std::vector<std::string>(4, "http://127.0.1.1"));
}

// A real double click is a press and a release before the double-click event; the click below
// the rows must not take the selection away from the row that the double click then opens.
TEST_F(DeviceTable, AClickBelowTheRowsKeepsTheSelectionForTheDoubleClickThatFollows) {
    SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES();
    SimulatorProcess simulator = scanners(one_device);
    discover_at(simulator);
    auto window = open_window();
    window->show();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(60, 8));
    ASSERT_EQ(table->selectedItems().size(), 1);

    const QPoint below(60, 80);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, below);
    // Drawn again because a lost selection would show in the Open button only after that.
    draw_rows();
    EXPECT_EQ(table->selectedItems().size(), 1);
    EXPECT_TRUE(open->isEnabled());
    EXPECT_TRUE(table->hasFocus());

    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, below);
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(shell.opened, (std::vector<std::string>{"http://127.0.1.1"}));
    EXPECT_EQ(table->selectedItems().size(), 1);

    // Clicks on a row still reach the list: with Ctrl one deselects, a plain one selects.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, QPoint(60, 8));
    EXPECT_TRUE(table->selectedItems().isEmpty());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(60, 8));
    EXPECT_EQ(table->selectedItems().size(), 1);
}

// One key press against one device. The services are a sum of bits: the cases show 1 for the web
// page, 2 for telnet and 4 for ftp.
struct KeyCase {
    const char* what;
    int services;
    bool secure;
    char key;
    std::vector<std::string> opened;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.what;
}

class DeviceTableKeys : public DeviceTable, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DeviceTableKeys, TOpensTelnetAndFFtpOnlyInSecureMode) {
    const KeyCase& c = GetParam();
    if (!c.opened.empty()) {
        SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES();
    }
    SimulatorProcess simulator =
        scanners(R"([{"source": "127.0.1.1", "services": )" + std::to_string(c.services) + "}]");
    discover_at(simulator);
    CommandLineOptions options;
    options.secure_mode = c.secure;
    auto window = open_window(options);

    // This first press must open nothing, or the list below would hold one address too many.
    QTest::keyClick(table, c.key);  // nothing selected
    table->setCurrentRow(0);
    QTest::keyClick(table, c.key);
    EXPECT_EQ(shell.opened, c.opened);
}

// 5 is 1 and 4, without telnet, and 3 is 1 and 2, without ftp; 7 has all three. The clear bits are
// tried in secure mode, so the missing service alone is what stops the key.
INSTANTIATE_TEST_SUITE_P(
    Table, DeviceTableKeys,
    ::testing::Values(KeyCase{"telnet", 7, false, 't', {"telnet://127.0.1.1"}},
                      KeyCase{"telnet_bit_clear", 5, true, 't', {}},
                      KeyCase{"upper_case_t", 7, false, 'T', {}},
                      KeyCase{"ftp_without_secure", 7, false, 'f', {}},
                      KeyCase{"ftp_in_secure_mode", 7, true, 'f', {"ftp://127.0.1.1"}},
                      KeyCase{"ftp_bit_clear", 3, true, 'f', {}},
                      KeyCase{"other_key", 7, true, 'w', {}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.what); });

// What a start with "-autostart" finds and does: the addresses it opens and whether the window is
// still there afterwards.
struct AutostartCase {
    const char* what;
    const char* scanners;
    bool proxy_declined;
    std::vector<std::string> opened;
    bool stays_open;
};

void PrintTo(const AutostartCase& c, std::ostream* out) {
    *out << c.what;
}

class Autostart : public DeviceTable, public ::testing::WithParamInterface<AutostartCase> {};

TEST_P(Autostart, OpensTheOnlyDeviceOnTheFirstShowAndThenCloses) {
    SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES();
    const AutostartCase& c = GetParam();
    SimulatorProcess simulator = scanners(c.scanners);
    discover_at(simulator);
    // With a proxy set, opening first brings up a dialog. The handler has to be in place before
    // the window is shown, since the modal dialog blocks until it is closed.
    if (c.proxy_declined) {
        internet.proxy = platform::ProxyInfo{platform::proxy_access_proxy, "proxy:8080", ""};
        when_modal_shown([](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); });
    }
    CommandLineOptions options;
    options.autostart = true;
    // The discovery has already ended when the window is shown, so here it is the first show that
    // starts the opening. Another test covers the opposite order.
    auto window = open_window(options);
    window->show();
    QTest::qWait(100);
    EXPECT_EQ(shell.opened, c.opened);
    // The window closes itself only after an address was opened; in the cases where nothing opens
    // it stays for the user.
    EXPECT_EQ(window->isVisible(), c.stays_open);

    // Later shows do not open again.
    window->show();
    QTest::qWait(20);
    EXPECT_EQ(shell.opened, c.opened);
}

// The value 6 leaves out bit 1, so the only device has no web page to open. With two devices there
// is no single one to choose.
INSTANTIATE_TEST_SUITE_P(
    Table, Autostart,
    ::testing::Values(
        AutostartCase{
            "one_device", R"([{"source": "127.0.1.1"}])", false, {"http://127.0.1.1"}, false},
        AutostartCase{
            "web_bit_clear", R"([{"source": "127.0.1.1", "services": 6}])", false, {}, true},
        AutostartCase{"proxy_declined", R"([{"source": "127.0.1.1"}])", true, {}, true},
        AutostartCase{"several_devices",
                      R"([{"source": "127.0.1.1"}, {"source": "127.0.1.2"}])",
                      false,
                      {},
                      true}),
    [](const ::testing::TestParamInfo<AutostartCase>& info) {
        return std::string(info.param.what);
    });

TEST_F(DeviceTable, ShowsItselfAtOnceAndSaysSearchingUnderTheBusyCursorUntilTheDiscoveryEnds) {
    SimulatorProcess simulator = scanners(one_device);
    discover_at(simulator);
    // A USB scanner is present so that the eject button would be enabled if the running discovery
    // did not hold it back; the check after the discovery proves this.
    usb.add("1-1", "VRX410n USB Network");
    auto window = start_window();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The discovery waits half a second after the last reply.
    ASSERT_TRUE(window->discovering());
    EXPECT_EQ(empty_note(), QString::fromUtf8("Searching…"));
    EXPECT_EQ(window->cursor().shape(), Qt::BusyCursor);
    EXPECT_FALSE(refresh->isEnabled());
    EXPECT_FALSE(control<QPushButton>(*window, "eject_usb_button_")->isEnabled());
    // What would start a discovery or read the list does nothing meanwhile.
    window->refresh_button_Click();
    // These handlers are called directly and not through a click, so each of them has to refuse by
    // itself while the discovery runs.
    window->sort_device_table({1, true});
    window->save_list_Click();
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(table->count(), 0);
    EXPECT_EQ(empty_note(), QString::fromUtf8("Searching…"));

    wait_for_discovery(*window);
    EXPECT_EQ(table->count(), 1);
    EXPECT_EQ(empty_note(), "");
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(refresh->isEnabled());
    EXPECT_TRUE(control<QPushButton>(*window, "eject_usb_button_")->isEnabled());
    // Gives a refresh that had been queued the time to start, so that the next check would notice
    // it.
    QTest::qWait(50);
    EXPECT_FALSE(window->discovering());  // the refresh asked for meanwhile did not start one
    EXPECT_TRUE(shell.opened.empty());
    // No dialog has come up at all, so saving was refused before asking for a file.
    EXPECT_EQ(save_list_dialog.asked_over, nullptr);
}

// A window with "-autostart", shown while its first discovery of one device runs.
std::unique_ptr<TMainForm> DeviceTable::autostart_shown_while_searching() {
    CommandLineOptions options;
    options.autostart = true;
    auto window = start_window(options);
    window->show();
    // Lets the show event be handled while the discovery still waits for replies; the check behind
    // it confirms that the pause was short enough.
    QTest::qWait(20);
    EXPECT_TRUE(window->discovering());
    return window;
}

TEST_F(DeviceTable, AutostartActsWhenTheFirstDiscoveryEndsAfterTheFirstShow) {
    SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES();
    SimulatorProcess simulator = scanners(one_device);
    discover_at(simulator);
    auto window = autostart_shown_while_searching();
    // Being shown is not enough to act: with the discovery still running there is no list to
    // choose from.
    EXPECT_TRUE(shell.opened.empty());
    wait_for_discovery(*window);
    EXPECT_EQ(shell.opened, std::vector<std::string>{"http://127.0.1.1"});
    // The window has closed by the time the discovery counts as ended, so no further waiting is
    // needed.
    EXPECT_FALSE(window->isVisible());
}

TEST_F(DeviceTable, ClosingTheWindowEndsItsDiscoveryAndAutostartActsNoMore) {
    SimulatorProcess simulator = scanners(one_device);
    discover_at(simulator);
    auto window = autostart_shown_while_searching();
    // Closing has to end the running discovery at once, as the check right below does not run the
    // event loop.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->discovering());
    // Long enough for a late action of the ended discovery to show up as an opened address.
    QTest::qWait(100);
    EXPECT_TRUE(shell.opened.empty());
}

TEST_F(DeviceTable, AnAddressThatCannotBeOpenedIsToldAndAutostartKeepsTheWindow) {
    SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES();
    SimulatorProcess simulator = scanners(R"([{"source": "127.0.1.1"}])");
    discover_at(simulator);
    shell.open_succeeds = false;
    CommandLineOptions options;
    options.autostart = true;
    auto window = open_window(options);
    window->show();
    QTest::qWait(100);
    EXPECT_EQ(shell.opened, std::vector<std::string>{"http://127.0.1.1"});
    EXPECT_TRUE(window->isVisible());
    // One box for the one attempt; the tests below it read the kind, the title and a text that
    // begins with the address, so the user can copy it.
    ASSERT_EQ(message_boxes.shown.size(), 1u);
    const AnsweringMessageBoxes::Shown& told = message_boxes.shown[0];
    EXPECT_EQ(told.kind, "error");
    EXPECT_EQ(told.title, "Cannot open the address");
    EXPECT_TRUE(told.text.starts_with("http://127.0.1.1\n\n")) << told.text;
    EXPECT_TRUE(told.text.find("no program is set up for it") != std::string::npos) << told.text;
}

TEST_F(DeviceTable, EjectIsOfferedForAWorkingUsbScannerAndAsksFirst) {
    // Neither a scanner nor a USB device is set up yet, which is the case where ejecting is not
    // offered.
    auto without = open_window();
    EXPECT_FALSE(control<QPushButton>(*without, "eject_usb_button_")->isEnabled());
    without.reset();

    SimulatorProcess simulator = scanners(one_device);
    discover_at(simulator);
    usb.add("1-1", "VRX410n USB Network");
    auto window = open_window();
    auto* eject = control<QPushButton>(*window, "eject_usb_button_");
    EXPECT_TRUE(eject->isEnabled());

    // The answer is given in advance because the question is asked and answered within the click.
    message_boxes.answer_next_question(false);
    QTest::mouseClick(eject, Qt::LeftButton);
    ASSERT_EQ(message_boxes.shown.size(), 1u);
    EXPECT_EQ(message_boxes.shown[0].kind, "question");
    EXPECT_EQ(message_boxes.shown[0].text, "Do you want to eject the USB-attached VRX scanner?");
    EXPECT_EQ(message_boxes.shown[0].title, "Eject USB");
    // After a No the device is neither ejected nor the table searched again, so the row is still
    // there.
    EXPECT_TRUE(usb.ejected.empty());
    EXPECT_EQ(table->count(), 1);

    // Yes ejects and refreshes the table: the scanner no longer answers.
    simulator.stop();
    // The simulator has been stopped first, so the discovery that follows a Yes finds nothing, as
    // with a scanner that has really gone.
    message_boxes.answer_next_question(true);
    QTest::mouseClick(eject, Qt::LeftButton);
    EXPECT_EQ(usb.ejected, (std::vector<std::string>{"1-1"}));
    EXPECT_TRUE(window->discovering());
    wait_for_discovery(*window);
    EXPECT_EQ(table->count(), 0);
}

TEST_F(DeviceTable, AGermanDesktopWithoutAStoredLanguageGetsGermanTexts) {
    services.desktop_locale = "de_DE.UTF-8";
    // The window lives until the end of this statement, so the next one is built afresh and reads
    // the registry again.
    EXPECT_EQ(open_window()->windowTitle(), "Vandor VRX Gerätewerkzeuge");

    // A stored language goes before the desktop's.
    registry.local_machine.ensure_key(tools_key).set_value(
        "language", platform::RegistryValue::of_text("en_1"));
    EXPECT_EQ(open_window()->windowTitle(), "Vandor VRX Device Tools");
}

// Every caption is whole in both languages; a button grown for a longer text keeps its designed
// width as the least and the edge it is anchored to, so English moves nothing.
TEST_F(DeviceTable, EveryTextFitsItsControlInBothLanguages) {
    // The English positions are fixed numbers. The German entry is empty because its buttons grow
    // with their texts and the font, so only the rules further down apply to it.
    const struct {
        const char* locale;
        std::map<std::string, QRect> buttons;  // as placed in the window of that language
    } languages[] = {
        {"en_GB.UTF-8",
         {{"refresh_button_", {8, 140, 75, 25}},
          {"eject_usb_button_", {89, 140, 75, 25}},
          {"open_button_", {210, 140, 75, 25}},
          {"close_button_", {291, 140, 75, 25}}}},
        {"de_DE.UTF-8", {}},
    };
    for (const auto& language : languages) {
        services.desktop_locale = language.locale;
        auto window = open_window();
        window->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(cut_off_texts(*window), std::vector<std::string>{}) << language.locale;
        for (const auto& [name, placed] : language.buttons) {
            EXPECT_EQ(control<QPushButton>(*window, name.c_str())->geometry(), placed) << name;
        }
        // Left-anchored buttons keep their left edge, right-anchored ones their right edge, and
        // none is narrower than designed or overlaps the next.
        const auto edges = [&](const char* name) {
            return control<QPushButton>(*window, name)->geometry();
        };
        EXPECT_EQ(edges("refresh_button_").left(), 8) << language.locale;
        // QRect::right is the left edge plus the width minus one, so the designed place of 291 and
        // 75 wide gives 365.
        EXPECT_EQ(edges("close_button_").right(), 365) << language.locale;
        // The comparison is strict, so neighbouring buttons may touch but not share a column of
        // pixels.
        EXPECT_LT(edges("refresh_button_").right(), edges("eject_usb_button_").left());
        EXPECT_LT(edges("eject_usb_button_").right(), edges("open_button_").left());
        EXPECT_LT(edges("open_button_").right(), edges("close_button_").left());
        for (const char* name :
             {"refresh_button_", "eject_usb_button_", "open_button_", "close_button_"}) {
            EXPECT_GE(edges(name).width(), 75) << name;
        }
    }
}

TEST_F(DeviceTable, WithoutLanguageFilesEveryCaptionIsItsInternalName) {
    // Without a catalogue there is no text to show, and the internal names make visible which term
    // belongs where.
    services.language_folder = "/nonexistent/lang";
    auto window = open_window();
    EXPECT_EQ(window->windowTitle(), "main_title");
    EXPECT_EQ(open->text(), "main_open_button");
    EXPECT_EQ(header->model()->headerData(0, Qt::Horizontal).toString(), "main_header_id");
}

TEST_F(DeviceTable, IsPlacedAsDesignedAndTheSharingColumnsTakeTheSpareWidth) {
    auto window = open_window();
    window->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(422, 173));
    EXPECT_EQ(window->minimumSize(), QSize(307, 173));
    EXPECT_EQ(window->font().family(), "Tahoma");
    EXPECT_EQ(control<QWidget>(*window, "table_panel_")->geometry(), QRect(8, 8, 406, 114));
    EXPECT_EQ(header->geometry(), QRect(1, 1, 404, 17));
    EXPECT_EQ(control<QToolButton>(*window, "about_button_")->geometry(), QRect(391, 143, 23, 22));
    window->show();
    // Grows the window by 90 and 40 pixels over its designed size, and the expected numbers below
    // follow from these two.
    window->resize(422 + 90, 173 + 40);
    QCoreApplication::processEvents();
    EXPECT_EQ(header->width(), 404 + 90);
    std::vector<int> widths;
    for (int section = 0; section < header->count(); ++section) {
        widths.push_back(header->sectionSize(section));
    }
    // Three columns share the 90 pixels, 30 each: 102 becomes 132 and both 101 become 131. The id
    // and version columns keep their 50, and the sum is 494, the new header width.
    EXPECT_EQ(widths, (std::vector<int>{50, 132, 131, 50, 131}));
    // The buttons move down by 40 from 140 to 180. The left one keeps its x, while the right one
    // moves from 291 to 381 with the window's edge.
    EXPECT_EQ(control<QPushButton>(*window, "refresh_button_")->pos(), QPoint(8, 180));
    EXPECT_EQ(control<QPushButton>(*window, "close_button_")->pos(), QPoint(381, 180));
}

// A line of many scanners needs a taller window: the size and place it had when it closed come
// back at the next start, within the screen.
TEST_F(DeviceTable, ComesBackWithTheSizeAndPlaceItHadWhenItClosed) {
    auto window = open_window();
    EXPECT_EQ(window->size(), QSize(422, 173));  // nothing kept yet
    window->show();
    window->move(40, 50);
    window->resize(500, 420);
    // The place is kept on closing, so the next window has to be opened after this and not merely
    // beside a moved one.
    window->close();
    auto again = open_window();
    EXPECT_EQ(again->pos(), QPoint(40, 50));
    EXPECT_EQ(again->size(), QSize(500, 420));
    again->show();
    QCoreApplication::processEvents();
    // The window is 78 wider and 247 higher than designed, and the button anchored to the lower
    // right corner moves by just that much.
    EXPECT_EQ(control<QPushButton>(*again, "close_button_")->pos(), QPoint(291 + 78, 140 + 247));

    // Kept on a screen that is not there any more: on this one, whole.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Lies 500 pixels beyond the right edge, as if a second screen had been taken away. The size
    // fits this screen, so only the position has to change.
    write_window_place(registry, {screen.right() + 500, 50, 500, 420});
    auto moved = open_window();
    EXPECT_TRUE(screen.contains(moved->geometry())) << moved->geometry().x();
    EXPECT_EQ(moved->size(), QSize(500, 420));
}

TEST_F(DeviceTable, DraggingASectionEdgeRepaintsTheRowsAtOnce) {
    SimulatorProcess simulator = scanners(one_device);
    discover_at(simulator);
    auto window = open_window();
    window->show();
    // Handles the paint events of the first show before the counter is installed, so the count
    // holds only what the resize causes.
    QCoreApplication::processEvents();
    PaintCounter counter;
    table->viewport()->installEventFilter(&counter);
    header->resizeSection(1, 150);
    // The event loop does not run in between, so a repaint that was merely requested would not be
    // counted yet.
    EXPECT_GE(counter.paints, 1);
    // The third column starts behind the id section of 50 and the name section, now 150, which
    // makes 200.
    EXPECT_EQ(drawn(*window, 0).at(2).position.x(), 200);
}

TEST_F(DeviceTable, TheDialupFlagComesFromTheUserRegistryAndIsStoredThere) {
    registry.current_user.ensure_key(tools_key).set_value("dialup_dont_ask",
                                                          RegistryValue::of_number(1));
    EXPECT_TRUE(DeviceTableDontAsk(registry).get_dialup_dont_ask());

    // Empties the user's part of the registry, so the flag read next can only come from the
    // object's own storing.
    registry.current_user = {};
    DeviceTableDontAsk dont_ask(registry);
    EXPECT_FALSE(dont_ask.get_dialup_dont_ask());
    dont_ask.set_dialup_dont_ask();
    EXPECT_TRUE(dont_ask.get_dialup_dont_ask());
    EXPECT_EQ(registry.read_value(RegistryRoot::current_user, tools_key, "dialup_dont_ask"),
              RegistryValue::of_number(1));
}

TEST_F(DeviceTable, TheDialupDialogOfTheTableStoresTheFlagAndAsksNoMore) {
    SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES();
    SimulatorProcess simulator = scanners(one_device);
    discover_at(simulator);
    // Automatic dialling switched on is what makes the dialog come up before a page is opened.
    registry.current_user.ensure_key(internet_settings_key)
        .set_value("EnableAutodial", RegistryValue::of_number(1));
    auto window = open_window();
    table->setCurrentRow(0);
    // Registered before the click, because the modal dialog holds up open_button_Click until the
    // handler closes it.
    when_modal_shown([this](QWidget& dialog) {
        EXPECT_EQ(&dialog, &forms->dialup_settings_form);
        dialog.findChild<QCheckBox*>("dont_ask_box_")->setChecked(true);
        // Turning the dialog down still stores the ticked box and still opens the page, as the
        // list of two openings at the end shows; turning down the proxy dialog opens nothing.
        static_cast<QDialog&>(dialog).reject();
    });
    window->open_button_Click();
    EXPECT_EQ(registry.read_value(RegistryRoot::current_user, tools_key, "dialup_dont_ask"),
              RegistryValue::of_number(1));
    // The form reads the flag from the same place, so the second opening finds it without a new
    // window.
    EXPECT_TRUE(forms->dialup_dont_ask.get_dialup_dont_ask());
    window->open_button_Click();  // no dialog now
    EXPECT_EQ(shell.opened, (std::vector<std::string>{"http://127.0.1.1", "http://127.0.1.1"}));
}

TEST_F(DeviceTable, AboutShowsRevision305AndTheWindowTitle) {
    auto window = open_window();
    QString title, lines;
    // The texts are read while the dialog is open and checked after the click has returned, which
    // it does once the dialog is closed.
    when_modal_shown([&](QWidget& dialog) {
        title = control<QLabel>(dialog, "about_title_label_")->text();
        lines = control<QLabel>(dialog, "about_label_")->text();
        static_cast<QDialog&>(dialog).accept();
    });
    QTest::mouseClick(control<QToolButton>(*window, "about_button_"), Qt::LeftButton);
    EXPECT_EQ(title, "Vandor VRX Device Tools");
    EXPECT_TRUE(lines.startsWith("Revision:\t 3.05\n")) << lines.toStdString();
}

// A shell that notes the cursor it was called under and then fails.
class FailingShell final : public platform::Shell {
  public:
    bool hourglass = false;
    bool open(const std::string&) override {
        // Noted before the throw, as the cursor is expected to be restored by the time the test
        // can look.
        hourglass = QApplication::overrideCursor() != nullptr &&
                    QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        throw std::runtime_error("no desktop");
    }
    bool run_and_wait(const std::string&, const std::vector<std::string>&,
                      const std::string&) override {
        return false;
    }
};

TEST_F(DeviceTable, TheHourglassIsRestoredWhenOpeningThrows) {
    SimulatorProcess simulator = scanners(one_device);
    discover_at(simulator);
    // Declared before the window, so the shell still exists while the window is being destroyed.
    FailingShell failing;
    DeviceManagerServices with_failing_shell{
        adapters, usb, failing, internet, registry, services.discovery, services.language_folder};
    ProgramParts& parts = program_parts();
    TMainForm window(CommandLineOptions{}, with_failing_shell, parts.catalogue, parts.forms);
    wait_for_discovery(window);
    // The window was not opened through the fixture, so the fixture's own table pointer is not set
    // and the control is looked up here.
    control<QListWidget>(window, "table_")->setCurrentRow(0);
    // The exception has to reach the caller; a window that swallowed it would hide the failure.
    EXPECT_THROW(window.open_button_Click(), std::runtime_error);
    EXPECT_TRUE(failing.hourglass);
    // A null pointer means no override is left. One left over would keep the hourglass on the
    // whole program.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Scanners of differing names, versions and addresses, found in this order.
const char* const mixed_line = R"([
    {"name": "beta", "serial_no": "S1", "version_number": 3012000, "source": "127.0.1.10"},
    {"name": "Alpha", "serial_no": "S2", "version_number": 3009000, "source": "127.0.1.9"},
    {"name": "gamma", "serial_no": "S3", "version_number": 3010000, "source": "127.0.1.2"}
])";

// Adds what the tests of sorting, marks and saving need: the order of the rows, a click on a
// header section and the pixel that shows a row's mark.
class DeviceTableCommissioning : public DeviceTable {
  protected:
    // The id and name cells of every row, top to bottom.
    std::vector<QString> rows_shown(TMainForm& window) {
        std::vector<QString> rows;
        for (int row = 0; row < table->count(); ++row) {
            const std::vector<QString> cells = drawn_texts(window, row);
            rows.push_back(cells.at(0) + " " + cells.at(1));
        }
        return rows;
    }

    void click_header(int section) {
        // The middle of the section is far from its edges, where a press would start resizing
        // instead of sorting.
        const int x = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, 8));
    }

    // The row's pixel just left of its id, where the warning mark goes.
    QColor mark_pixel(TMainForm& window, int row) {
        QImage image(404, 16, QImage::Format_RGB32);
        QPainter painter(&image);
        window.table_DrawItem(painter, row, image.rect(), false);
        painter.end();
        // The id starts at 20, so x 10 lies in the middle of the room before it. It has the
        // background colour unless a mark is drawn there.
        return image.pixelColor(10, 8);
    }
};

TEST_F(DeviceTableCommissioning,
       HeaderClicksSortEitherWayKeepIdsAndTheOrderOutlivesRefreshAndRuns) {
    SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES();
    SimulatorProcess simulator = scanners(mixed_line);
    discover_at(simulator);
    {
        // This window lives in a block of its own, so it is gone before the next one opens and the
        // order can only come back from what was stored.
        auto window = open_window();
        EXPECT_EQ(rows_shown(*window), (std::vector<QString>{"1 beta", "2 Alpha", "3 gamma"}));
        // A section of -1 means that the rows are unsorted and stand in the order of discovery.
        EXPECT_EQ(header->sortIndicatorSection(), -1);
        table->setCurrentRow(0);  // beta

        click_header(1);
        EXPECT_EQ(rows_shown(*window), (std::vector<QString>{"2 Alpha", "1 beta", "3 gamma"}));
        EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
        // The selection stays with the device and not with the row number: beta moved from the
        // first row to the second.
        EXPECT_EQ(table->currentRow(), 1);  // beta still
        click_header(1);
        // The second click on the same section turns the order round; the next click goes to
        // another section and starts ascending again.
        EXPECT_EQ(rows_shown(*window), (std::vector<QString>{"3 gamma", "1 beta", "2 Alpha"}));
        // Sorted by number and not by text, which would put 3.10 before 3.9 because 1 comes before
        // 9. The same goes for the last part of the address below.
        click_header(3);  // V 3.9 before V 3.10 before V 3.12
        EXPECT_EQ(rows_shown(*window), (std::vector<QString>{"2 Alpha", "3 gamma", "1 beta"}));
        click_header(4);  // 127.0.1.2 before 127.0.1.9 before 127.0.1.10
        EXPECT_EQ(rows_shown(*window), (std::vector<QString>{"3 gamma", "2 Alpha", "1 beta"}));

        refresh_table(*window);
        EXPECT_EQ(rows_shown(*window), (std::vector<QString>{"3 gamma", "2 Alpha", "1 beta"}));
    }
    auto window = open_window();
    // The stored order is applied to the header as well, so the arrow and the rows agree from the
    // start.
    EXPECT_EQ(header->sortIndicatorSection(), 4);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(rows_shown(*window), (std::vector<QString>{"3 gamma", "2 Alpha", "1 beta"}));
}

// Shows separators as a dash, so that one comparison covers the entries, their order and their
// grouping.
QStringList action_texts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts << (action->isSeparator() ? "-" : action->text());
    }
    return texts;
}

// Triggers the menu's action with the text, as picking it in the shown menu does.
void choose(QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text() == text) {
            action->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no entry " << text.toStdString();
}

TEST_F(DeviceTableCommissioning, ARightClickSelectsTheRowAndItsMenuOpensAndCopies) {
    SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES();
    SimulatorProcess simulator = scanners(R"([
        {"name": "web only", "serial_no": "S1", "source": "127.0.1.1", "services": 1},
        {"name": "Line\t3", "serial_no": "S2", "source": "127.0.1.2", "services": 6}
    ])");
    discover_at(simulator);
    // Without this the menu could not offer ftp for the second device.
    CommandLineOptions secure;
    secure.secure_mode = true;
    auto window = open_window(secure);
    window->show();
    draw_rows();

    // With rows of 16 pixels, y 24 is the second row. Building the menu selects that row, which is
    // what the next check is about.
    const std::unique_ptr<QMenu> second = window->row_menu(QPoint(60, 24));
    EXPECT_EQ(table->currentRow(), 1);
    // Services 6 is telnet and ftp without the web page, so the menu has no entry for that.
    EXPECT_EQ(action_texts(*second), (QStringList{"Open telnet", "Open ftp", "-", "Copy IP address",
                                                  "Copy row", "-", QString::fromUtf8("Save list…"),
                                                  QString::fromUtf8("Compare with list…")}));
    choose(*second, "Open telnet");
    EXPECT_EQ(
        action_texts(*window->row_menu(QPoint(60, 80))),
        (QStringList{QString::fromUtf8("Save list…"), QString::fromUtf8("Compare with list…")}));
    EXPECT_EQ(table->currentRow(), 1);  // below the rows: kept

    const std::unique_ptr<QMenu> first = window->row_menu(QPoint(60, 8));
    EXPECT_EQ(table->currentRow(), 0);
    EXPECT_EQ(action_texts(*first), (QStringList{"Open web page", "-", "Copy IP address",
                                                 "Copy row", "-", QString::fromUtf8("Save list…"),
                                                 QString::fromUtf8("Compare with list…")}));
    // A menu acts on its own row, whatever was selected since.
    choose(*second, "Copy row");
    EXPECT_EQ(table->currentRow(), 1);
    // The tab inside the name is replaced by a question mark, as the copied cells are separated by
    // tabs and the row would otherwise gain a column.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "2\tLine?3\tS2\tV 3.12.45\t127.0.1.2");
    choose(*first, "Open web page");
    EXPECT_EQ(table->currentRow(), 0);
    EXPECT_EQ(shell.opened, (std::vector<std::string>{"telnet://127.0.1.2", "http://127.0.1.1"}));

    // With Shift only the address is copied; without it the whole row. Both take the row that is
    // selected now, the first one.
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "127.0.1.1");
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1\tweb only\tS1\tV 3.12.45\t127.0.1.1");
}

TEST_F(DeviceTableCommissioning, RowsWhoseAddressCannotWorkCarryAMarkAndATooltipSayingWhy) {
    SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES();
    SimulatorProcess simulator = scanners(R"([
        {"name": "<b>first</b>", "serial_no": "S1", "source": "127.0.1.1"},
        {"name": "twin", "serial_no": "S2", "source": "127.0.1.1"},
        {"name": "alone", "serial_no": "S3", "source": "127.0.1.3"}
    ])");
    discover_at(simulator);
    auto window = open_window();
    ASSERT_EQ(table->count(), 3);

    const QColor base = table->palette().color(QPalette::Base);
    // Only the difference from the background is checked, so the mark's own colour and shape may
    // change freely.
    EXPECT_NE(mark_pixel(*window, 0), base);
    EXPECT_NE(mark_pixel(*window, 1), base);
    EXPECT_EQ(mark_pixel(*window, 2), base);
    // The wrapper makes the tooltip rich text that keeps line breaks and does not wrap. The device
    // at the same address is named by its id.
    EXPECT_EQ(table->item(0)->toolTip(),
              "<p style='white-space:pre'>Address conflict: this IP address is also used by ID 2; "
              "only one of the devices can be reached.</p>");
    EXPECT_TRUE(table->item(1)->toolTip().contains("used by ID 1;"));
    EXPECT_TRUE(table->item(2)->toolTip().isEmpty());
}

TEST_F(DeviceTableCommissioning, AnEmptyTableSaysWhetherThereWasNoAdapterOrNoAnswer) {
    {
        auto window = open_window();
        // Nothing has been set up for the discovery here, so it has no adapter to send through,
        // which is a different message from an unanswered search.
        EXPECT_EQ(empty_note(), "No network adapter to search.");
    }
    SimulatorProcess simulator = scanners(one_device);
    discover_at(simulator);
    auto window = open_window();
    EXPECT_EQ(empty_note(), "");
    simulator.stop();
    refresh_table(*window);
    EXPECT_EQ(empty_note(), "No scanner answered.");
}

TEST_F(DeviceTableCommissioning, CtrlSSavesTheRowsInTheTablesOrderAsCsv) {
    SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES();
    SimulatorProcess simulator = scanners(mixed_line);
    discover_at(simulator);
    auto window = open_window();
    window->show();
    window->activateWindow();
    // The shortcut belongs to the window and may go unheard until the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    click_header(1);
    TempFolder folder;
    const std::string path = (folder.path() / "line.csv").string();
    // The dialog is answered in advance, as the key press returns only after it has been dealt
    // with.
    save_list_dialog.answer_next(path);
    QTest::keyClick(table, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(save_list_dialog.asked_over, window.get());
    EXPECT_EQ(save_list_dialog.asked_title, "Save device list");

    std::ostringstream written;
    // Read in binary mode, so that the expected carriage returns are compared as they stand in the
    // file.
    written << std::ifstream(path, std::ios::binary).rdbuf();
    // The rows follow the sorting by name, but each keeps the id of its discovery, so the first
    // column reads 2, 1, 3.
    EXPECT_EQ(written.str(),
              "Id,Name,Serial number,Version,IP address,Adapter,Services\r\n"
              "2,Alpha,S2,V 3.9.0,127.0.1.9,Loopback test adapter,http telnet ftp\r\n"
              "1,beta,S1,V 3.12.0,127.0.1.10,Loopback test adapter,http telnet ftp\r\n"
              "3,gamma,S3,V 3.10.0,127.0.1.2,Loopback test adapter,http telnet ftp\r\n");
    std::error_code error;
    // The folder "no" does not exist, so the file cannot be created. The error is kept and its
    // message expected again in the box below.
    EXPECT_FALSE(window->save_device_list((folder.path() / "no" / "x.csv").string(), error));
    EXPECT_TRUE(error);

    // From the row menu too; a file that cannot be written is named in an error box, and a
    // cancelled dialog writes nothing.
    const std::string unwritable = (folder.path() / "no" / "x.csv").string();
    save_list_dialog.answer_next(unwritable);
    choose(*window->row_menu(QPoint(60, 80)), QString::fromUtf8("Save list…"));
    // No answer is waiting for this second call, so it counts as cancelled and adds no further
    // box.
    window->save_list_Click();
    ASSERT_EQ(message_boxes.shown.size(), 1u);
    EXPECT_EQ(message_boxes.shown[0].kind, "error");
    EXPECT_EQ(message_boxes.shown[0].title, "Save device list");
    EXPECT_EQ(message_boxes.shown[0].text,
              "The device list could not be saved to " + unwritable + ": " + error.message());
}

}  // namespace

namespace {

// Adds the writing of planned lists, each into a file of its own, so that a test can use several
// without one replacing another.
class DeviceTablePlan : public DeviceTableCommissioning {
  protected:
    std::string write_list(const std::string& text) {
        const std::string path =
            (folder.path() / ("list" + std::to_string(lists++) + ".csv")).string();
        // The stream is a temporary that is closed at the end of this statement, so the file is
        // complete before its path is handed out. Binary mode keeps the line ends as given.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // The note of the empty table, while it shows.
    QString note() {
        const auto* label = table->viewport()->findChild<QLabel*>();
        return label != nullptr && !label->isHidden() ? label->text() : QString();
    }

    TempFolder folder;
    int lists = 0;
};

TEST_F(DeviceTablePlan, RowsThatDifferFromTheListAreMarkedAndItsMissingDevicesFollowInGrey) {
    SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES();
    SimulatorProcess simulator = scanners(three_devices);
    discover_at(simulator);
    const std::string list = write_list(
        "Name,Serial no.,IP address,Version\r\n"
        "A,S1,127.0.1.1,\r\n"             // as planned
        "B,S2,127.0.1.7,V 3.12.45\r\n"    // moved
        "Spare,S4,127.0.1.4,V 3.1\r\n");  // missing; C (S3) is unexpected
    CommandLineOptions options;
    // Given as a relative path on purpose: the last check of the test expects the full path in the
    // registry, since a later start may have another working folder.
    options.expect_file = std::filesystem::relative(list).string();  // kept whole, below
    auto window = open_window(options);
    window->show();
    draw_rows();
    // Three found devices and one of the list that did not answer. The missing one follows behind
    // the found ones.
    ASSERT_EQ(table->count(), 4);

    const QColor base = table->palette().color(QPalette::Base);
    // The first device matches its line; the empty version there is not compared, as the device
    // does report one.
    EXPECT_EQ(mark_pixel(*window, 0), base);
    EXPECT_NE(mark_pixel(*window, 1), base);
    EXPECT_NE(mark_pixel(*window, 2), base);
    EXPECT_TRUE(table->item(0)->toolTip().isEmpty());
    EXPECT_EQ(table->item(1)->toolTip(),
              "<p style='white-space:pre'>Moved: planned at 127.0.1.7.</p>");
    EXPECT_EQ(table->item(2)->toolTip(),
              "<p style='white-space:pre'>Not on the list: this device is not planned.</p>");
    EXPECT_EQ(table->item(3)->toolTip(),
              "<p style='white-space:pre'>Missing: this device of the list (line 4) did not "
              "answer.</p>");

    // The missing device's row shows its planned texts in the disabled text colour.
    EXPECT_EQ(drawn_texts(*window, 3), (std::vector<QString>{"Spare", "S4", "V 3.1", "127.0.1.4"}));
    // The row is drawn into an image because the recorder keeps the texts but not their colour.
    // The painter's own block ends before the pixels are read.
    QImage image(404, 16, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        painter.setFont(table->font());
        window->table_DrawItem(painter, 3, image.rect(), false);
    }
    const QColor grey = table->palette().color(QPalette::Disabled, QPalette::Text);
    const QColor text = table->palette().color(QPalette::Text);
    // Smoothed letters have many shades, so it is enough that some pixel has the exact grey, while
    // not one may have the normal text colour.
    bool grey_seen = false, text_seen = false;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            grey_seen = grey_seen || image.pixelColor(x, y) == grey;
            text_seen = text_seen || image.pixelColor(x, y) == text;
        }
    }
    EXPECT_TRUE(grey_seen);
    EXPECT_FALSE(text_seen);

    // It cannot be selected, so neither a click nor Enter opens anything.
    const QRect missing_row = table->visualItemRect(table->item(3));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, missing_row.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, missing_row.center());
    QTest::keyClick(table, Qt::Key_Return);
    // The missing device has no address that answered, so its row must not become a selection that
    // opening or the Open button could use.
    EXPECT_TRUE(table->selectedItems().isEmpty());
    EXPECT_FALSE(open->isEnabled());
    EXPECT_EQ(shell.opened, std::vector<std::string>{});

    // Saving writes the found devices only.
    std::error_code error;
    const std::string saved = (folder.path() / "saved.csv").string();
    ASSERT_TRUE(window->save_device_list(saved, error));
    std::ostringstream written;
    written << std::ifstream(saved, std::ios::binary).rdbuf();
    const std::string rows = written.str();
    // Four line ends are the heading and the three found devices; the missing one would make a
    // fifth.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 4) << rows;

    // Refresh compares again; the note of the empty table names the missing devices.
    EXPECT_EQ(note(), "");
    simulator.stop();
    refresh_table(*window);
    draw_rows();
    // With the simulator stopped, all three devices of the list are missing. C was found but not
    // planned, so it leaves no row.
    EXPECT_EQ(table->count(), 3);
    EXPECT_EQ(note(), "No scanner answered.\nDevices of the list that did not answer: 3.");
    // The note has to start below the three rows of 16 pixels, as it would otherwise cover the
    // missing devices it speaks of.
    EXPECT_GE(table->viewport()->findChild<QLabel*>()->geometry().top(), 3 * 16);
    EXPECT_EQ(registry.read_value(RegistryRoot::current_user, tools_key, "plan_file")->text, list);
}

TEST_F(DeviceTablePlan, CtrlEComparesWithAChosenListAndABadOneIsToldAndChangesNothing) {
    SimulatorProcess simulator = scanners(one_device);
    discover_at(simulator);
    auto window = open_window();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    // Separated by semicolons, as some spreadsheet programs save such files. The message has to
    // say how to save it instead.
    const std::string bad = write_list("Name;Serial no.;IP address\nA;S1;127.0.1.1\n");
    save_list_dialog.answer_compare_next(bad);
    QTest::keyClick(table, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(save_list_dialog.asked_title, "Compare with device list");
    ASSERT_EQ(message_boxes.shown.size(), 1u);
    EXPECT_EQ(message_boxes.shown[0].kind, "error");
    EXPECT_EQ(message_boxes.shown[0].text,
              "The device list " + bad +
                  " cannot be compared with: line 1: the columns are separated by semicolons, "
                  "not by commas; save the list as comma-separated values");
    // A list that cannot be read leaves both the table and the stored path as they were.
    EXPECT_EQ(table->count(), 1);
    EXPECT_FALSE(registry.read_value(RegistryRoot::current_user, tools_key, "plan_file"));

    // The columns stand in another order than in the other test, since they are found by their
    // headings. S1 matches and S9 is missing, which gives two rows.
    const std::string good =
        write_list("Serial no.,Name,IP address\nS1,A,127.0.1.1\nS9,Z,127.0.1.9\n");
    save_list_dialog.answer_compare_next(good);
    choose(*window->row_menu(QPoint(60, 80)), QString::fromUtf8("Compare with list…"));
    EXPECT_EQ(table->count(), 2);

    // The list is compared with again at the next start, and the dialog starts from it.
    auto again = open_window();
    EXPECT_EQ(table->count(), 2);
    // An empty answer stands for a cancelled dialog, after which the comparison with the old list
    // stays.
    save_list_dialog.answer_compare_next("");
    again->compare_list_Click();
    EXPECT_EQ(save_list_dialog.asked_kept, good);
    EXPECT_EQ(table->count(), 2);

    // A kept list that is gone is told once and forgotten.
    std::filesystem::remove(good);
    // Forgets the boxes seen so far, so the count below covers just the start without the file.
    message_boxes.shown.clear();
    auto without = open_window();
    EXPECT_EQ(table->count(), 1);
    EXPECT_EQ(message_boxes.shown.size(), 1u);
    // The stored path is emptied, so the following start does not complain about the same file
    // again.
    EXPECT_EQ(registry.read_value(RegistryRoot::current_user, tools_key, "plan_file")->text, "");
}

TEST_F(DeviceTablePlan, TheKeptProbeAddressesAreAskedAsWellAndAMalformedListIsTold) {
    // No adapter: only the probe reaches the simulator.
    SimulatorProcess simulator = scanners(three_devices);
    // Only the port is set and no adapter is added, so there is nothing to broadcast through and a
    // found device must come from the probe.
    services.discovery.port = simulator.port();
    registry.open_key(RegistryRoot::current_user, tools_key, true);
    registry.write_value(RegistryRoot::current_user, tools_key, "probe_addresses",
                         RegistryValue::of_text("127.0.0.1"));
    {
        auto window = open_window();
        // One probed address brings three rows, because the simulator answers for each of its
        // scanners from that scanner's own address.
        EXPECT_EQ(table->count(), 3);
        EXPECT_TRUE(message_boxes.shown.empty());
    }
    registry.write_value(RegistryRoot::current_user, tools_key, "probe_addresses",
                         RegistryValue::of_text("127.0.0.1,localhost"));
    auto window = open_window();
    EXPECT_EQ(table->count(), 0);
    ASSERT_EQ(message_boxes.shown.size(), 1u);
    EXPECT_EQ(message_boxes.shown[0].text,
              "The addresses to probe (probe_addresses) cannot be used: 'localhost' is neither "
              "an IPv4 address nor an a.b.c.d/n network");
}

}  // namespace
