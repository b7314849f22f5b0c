#include "installer/main_unit.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <map>

#include "common_forms/about_form.h"
#include "common_logic/language_manager.h"
#include "installer/bold_markers.h"
#include "installer/language_choice.h"
#include "installer/step_list_image.h"
#include "tests/fakes/fake_system.h"
#include "tests/fakes/memory_internet_settings.h"
#include "tests/fakes/memory_registry.h"
#include "tests/fakes/recording_shell.h"
#include "tests/installer/connecting_adapters.h"
#include "tests/network/simulator_process.h"
#include "tests/support/answering_message_boxes.h"
#include "tests/support/gui_application.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test.h"

// The installer window on the offscreen platform with the English language file, fake services
// and virtual time: a wait slice advances `now` and runs what is due at that time.

namespace {

using namespace std::chrono_literals;

// Records what it is asked, and runs `during_run` while the setup program would run.
class SetupShell final : public platform::Shell {
  public:
    platform::RecordingShell recorded;
    std::function<void()> during_run;

    bool open(const std::string& target) override { return recorded.open(target); }
    bool run_and_wait(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& working_directory) override {
        if (during_run) {
            during_run();
        }
        return recorded.run_and_wait(program, arguments, working_directory);
    }
};

class InstallerWindow : public WindowTestBase {
  protected:
    QWidget& window_under_test() override { return *window_; }

    // Builds the window; the discovery asks the simulator when there is one.
    TMainForm& make_window(std::uint16_t discovery_port = Network::discovery_port,
                           std::string command_line = "") {
        window_.reset();
        about_.reset();
        catalogue_ = std::make_unique<Language::Manager>();
        load_installer_catalogue(*catalogue_, registry_, command_line, "");
        about_ = std::make_unique<TAboutForm>(shell_);
        window_ = std::make_unique<TMainForm>(
            InstallerServices{.adapters = adapters_,
                              .internet_registry = internet_registry_,
                              .internet_settings = internet_,
                              .shell = shell_,
                              .system = system_,
                              .message_boxes = message_boxes_,
                              .program_folder = folder_.path(),
                              .discovery = {discovery_port},
                              .sleep = [this](std::chrono::milliseconds slice) { advance(slice); }},
            *catalogue_, *about_);
        return *window_;
    }

    QPushButton* button(const char* name) { return find<QPushButton>(name); }
    QTextEdit* messages() { return find<QTextEdit>("messages_"); }
    QString description() { return find<QLabel>("description_label_")->text(); }

    // Shows the window and lets it run its start-up checks and enter the welcome step.
    void show_window() {
        window_->show();
        QApplication::processEvents();
    }

    // One wait slice in virtual time; what is due runs in the next event processing, as user
    // input would.
    void advance(std::chrono::milliseconds slice) {
        clock.sleep(slice);
        QTimer::singleShot(0, window_.get(), [this] { clock.run_due(); });
    }

    ConnectingAdapters adapters_;
    platform::MemoryRegistry registry_;
    platform::MemoryRegistry internet_registry_;
    platform::MemoryInternetSettings internet_;
    SetupShell shell_;
    platform::FakeSystem system_;
    TempFolder folder_;
    AnsweringMessageBoxes message_boxes_;
    std::unique_ptr<Language::Manager> catalogue_;
    std::unique_ptr<TAboutForm> about_;
    std::unique_ptr<TMainForm> window_;
};

// Which characters of the block are bold, as "-" and "B".
QString bold_mask(const QTextBlock& block) {
    QString mask;
    QTextCursor cursor(block);
    for (int i = 0; i < block.length() - 1; ++i) {
        cursor.setPosition(block.position() + i + 1);
        mask += cursor.charFormat().fontWeight() == QFont::Bold ? 'B' : '-';
    }
    return mask;
}

TEST_F(InstallerWindow, IsBuiltAsDesigned) {
    TMainForm& window = make_window();
    EXPECT_EQ(window.size(), QSize(544, 615));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.pos(), QPoint(0, 0));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window.font().family(), "Tahoma");
    EXPECT_EQ(window.font().pointSize(), 8);
    EXPECT_EQ(window.windowTitle(), "Vandor VRX Device Tools");

    struct Control {
        const char* name;
        QRect geometry;
        bool visible;
        const char* caption;
    };
    const Control controls[] = {
        {"about_button_", {513, 585, 23, 22}, true, nullptr},
        {"close_button_", {413, 582, 75, 25}, true, "Close"},
        {"main_panel_", {8, 24, 528, 529}, true, nullptr},
        {"status_panel_", {0, 0, 193, 529}, true, nullptr},
        {"status_image_", {1, 1, 191, 527}, true, nullptr},
        {"sp1_panel_", {193, 0, 20, 529}, true, nullptr},
        {"hint_panel_", {213, 0, 313, 529}, true, nullptr},
        {"description_panel_", {0, 0, 313, 50}, true, nullptr},
        {"description_label_", {0, 0, 313, 50}, true, nullptr},
        {"messages_", {0, 50, 313, 479}, true, nullptr},
        {"logo_panel_", {6, 150, 303, 180}, false, nullptr},
        {"start_button_", {332, 582, 75, 25}, true, "Start"},
        {"cancel_button_", {413, 582, 75, 25}, false, "Cancel"},
        {"next_button_", {332, 582, 75, 25}, false, "Next"},
        {"proxy_details_button_", {8, 582, 75, 25}, false, "Proxy help"},
        {"dialup_details_button_", {89, 582, 75, 25}, false, "Dial-up help"},
    };
    for (const Control& control : controls) {
        SCOPED_TRACE(control.name);
        QWidget* widget = find<QWidget>(control.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), control.geometry);
        EXPECT_EQ(widget->isVisibleTo(&window), control.visible);
        if (control.caption != nullptr) {
            EXPECT_EQ(qobject_cast<QPushButton*>(widget)->text(), control.caption);
        }
    }
    EXPECT_TRUE(messages()->isReadOnly());
    EXPECT_TRUE(messages()->toPlainText().isEmpty());
    EXPECT_FALSE(find<QLabel>("logo_image_")->pixmap().isNull());
    EXPECT_FALSE(find<QToolButton>("about_button_")->icon().isNull());
}

TEST_F(InstallerWindow, BoldRunsCoverExactlyTheMarkedCharacters) {
    TMainForm& window = make_window();
    struct Case {
        std::string text;
        QString mask;
    };
    // Every line follows a line with a line break inside and characters of two UTF-16 units, so
    // that positions count as the text control counts them.
    const Case cases[] = {
        {"abc", "---"},
        {"a%fbb%fnc%fbd%fne", "-B-B-"},
        {"x%fbyz", "-BB"},
        {"\xc3\xa4\xf0\x9f\x98\x80%fbb%fn.", "---B-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        window.add_message("first\nsecond \xf0\x9f\x98\x80");
        const int line = window.add_message(c.text);
        const QTextBlock block = messages()->document()->findBlockByNumber(line);
        EXPECT_EQ(block.text(), QString::fromStdString(Status::split_bold_markers(c.text).text));
        EXPECT_EQ(bold_mask(block), c.mask);
    }
    // Catalogue texts are plain text, never markup.
    const int markup = window.add_message("<b>not bold</b>");
    EXPECT_EQ(messages()->document()->findBlockByNumber(markup).text(), "<b>not bold</b>");
}

TEST_F(InstallerWindow, CountdownLineIsRewrittenByItsNumberWithoutMarkers) {
    TMainForm& window = make_window();
    EXPECT_EQ(window.add_message("first"), 0);
    const int line = window.add_message(" ");
    window.add_message("after");
    window.rewrite_message_line(line, "\t1 second %fb...");
    EXPECT_EQ(messages()->toPlainText(), "first\n\t1 second %fb...\nafter");
    window.clear_messages();
    window.rewrite_message_line(line, "gone");  // a line that is gone is left alone
    EXPECT_EQ(messages()->toPlainText(), "");
    EXPECT_EQ(window.add_message("new"), 0);
}

TEST_F(InstallerWindow, StepListShowsTheActiveRowFilledAndRepaintsOnlyTheRows) {
    TMainForm& window = make_window();
    auto& image_widget = *find<StepListImage>("status_image_");
    window.wizard().show_step(2);
    const QImage& image = image_widget.image();
    ASSERT_EQ(image.size(), QSize(191, 527));
    const QColor maroon(128, 0, 0);
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        const int middle = 30 * row + 15;
        const QColor fill = row == 2 ? maroon : QColor(Qt::white);
        EXPECT_EQ(image.pixelColor(10, middle), maroon);  // the outline
        EXPECT_EQ(image.pixelColor(12, middle), fill);
        EXPECT_EQ(image.pixelColor(20, 30 * row + 6), fill);
        EXPECT_EQ(image.pixelColor(32, middle), QColor(Qt::white));
        // The number: white on maroon in the active row, maroon on white elsewhere.
        int number_pixels = 0;
        int name_pixels = 0;
        for (int x = 10; x < 30; ++x) {
            for (int y = 30 * row + 8; y < 30 * row + 25; ++y) {
                number_pixels += image.pixelColor(x, y) == (row == 2 ? QColor(Qt::white) : maroon);
            }
        }
        for (int x = 40; x < 191; ++x) {
            for (int y = 30 * row; y < 30 * row + 30; ++y) {
                name_pixels += qGray(image.pixel(x, y)) < 96;  // the text, smoothed at its edges
            }
        }
        EXPECT_GT(number_pixels, 5);
        EXPECT_GT(name_pixels, 10);
    }
    for (int y = 210; y < 527; y += 7) {
        EXPECT_EQ(image.pixelColor(100, y), QColor(Qt::white)) << y;
    }
}

TEST_F(InstallerWindow, DoubleClickOnTheBackgroundAdvancesToTheNextStep) {
    TMainForm& window = make_window();
    show_window();
    QTest::mouseDClick(&window, Qt::LeftButton, {}, QPoint(300, 10));
    // Step 1 ran the setup program and went on to step 2 by itself.
    EXPECT_EQ(shell_.recorded.runs.size(), 1u);
    EXPECT_EQ(window.wizard().current_step, 2);
}

TEST_F(InstallerWindow, DoubleClicksOnTheStepListTheMessagesAndThePanelsChangeNothing) {
    TMainForm& window = make_window();
    show_window();
    for (const char* name :
         {"status_image_", "status_panel_", "sp1_panel_", "description_label_", "messages_"}) {
        SCOPED_TRACE(name);
        QWidget* target = find<QWidget>(name);
        if (auto* edit = qobject_cast<QTextEdit*>(target)) {
            target = edit->viewport();
        }
        QTest::mouseDClick(target, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(window.wizard().current_step, 0);
        EXPECT_TRUE(shell_.recorded.runs.empty());
    }
}

TEST_F(InstallerWindow, TheWindowsItOpensComeUpAboveItsOwnTopmostWindow) {
    TMainForm& window = make_window();
    show_window();
    bool above = false;
    when_modal_shown([&](QWidget& opened) {
        EXPECT_EQ(&opened, about_.get());
        above = opened.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        static_cast<QDialog&>(opened).reject();
    });
    QTest::mouseClick(find<QToolButton>("about_button_"), Qt::LeftButton);
    EXPECT_TRUE(above);
    // The question box is one of the message boxes, which stay above every window.
    window.cancel_button_Click();
    ASSERT_EQ(message_boxes_.shown.size(), 1u);
    EXPECT_EQ(message_boxes_.shown[0].kind, "question");
}

TEST_F(InstallerWindow, ChoosesTheLanguageFromTheCommandLineFirst) {
    registry_.open_key(platform::RegistryRoot::local_machine, "Software\\Vandor\\ZenkDeviceManager",
                       true);
    registry_.write_value(platform::RegistryRoot::local_machine,
                          "Software\\Vandor\\ZenkDeviceManager", "language",
                          platform::RegistryValue::of_text("en_1"));
    TMainForm& window = make_window(Network::discovery_port, "de_2");
    EXPECT_EQ(window.language_manager().current->id, 2);
    EXPECT_EQ(button("start_button_")->text(), "Start");
    EXPECT_EQ(button("close_button_")->text(), "Schlie\u00dfen");
}

TEST_F(InstallerWindow, EveryTextFitsItsControlInBothLanguages) {
    SKIP_WITHOUT_DESIGN_FONT_WIDTHS();
    for (const char* code : {"en_1", "de_2"}) {
        TMainForm& window = make_window(Network::discovery_port, code);
        show_window();
        EXPECT_EQ(cut_off_texts(window), std::vector<std::string>{}) << code;
        // The description of every step, as the wizard shows it.
        for (const Language::Item& term : window.language_manager().current->items) {
            if (term.internal_name.starts_with("status_desc_")) {
                window.set_description(
                    window.language_manager().term_description(term.internal_name));
                EXPECT_EQ(cut_off_texts(window), std::vector<std::string>{})
                    << code << " " << term.internal_name;
            }
        }
    }
}

TEST_F(InstallerWindow, RefusedSystemShowsEachBoxStillEntersTheWelcomeStepAndCloses) {
    struct Case {
        bool supported;
        bool admin;
        QStringList titles;
    };
    const Case cases[] = {
        {false, true, {"Unsupported system"}},
        {true, false, {"Administrator rights needed"}},
        {false, false, {"Unsupported system", "Administrator rights needed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titles.join(", ").toStdString());
        system_.supported = c.supported;
        system_.admin = c.admin;
        TMainForm& window = make_window();
        message_boxes_.shown.clear();
        show_window();
        QStringList titles;
        for (const AnsweringMessageBoxes::Shown& box : message_boxes_.shown) {
            EXPECT_EQ(box.kind, "error");
            titles << QString::fromStdString(box.title);
        }
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(window.wizard().current_step, 0);
        EXPECT_TRUE(window.wizard().status.items[0]->active);
        EXPECT_TRUE(messages()->toPlainText().startsWith("Welcome to the setup"));
        // Start, or the background's double click, pressed before the window has closed runs
        // no setup program.
        ASSERT_TRUE(window.isVisible());
        QTest::mouseClick(button("start_button_"), Qt::LeftButton);
        QTest::mouseDClick(&window, Qt::LeftButton, {}, QPoint(300, 10));
        EXPECT_TRUE(shell_.recorded.runs.empty());
        EXPECT_EQ(window.wizard().current_step, 0);
        QApplication::processEvents();
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(InstallerWindow, WalksThePathToTheScannerAndTheFinishPage) {
    SimulatorProcess simulator = SimulatorProcess::with_scanners(
        R"([{"name": "Förderband 3", "serial_no": "S-1234", "version_letter": "V",
             "version_number": 3012045}])");
    ASSERT_NE(simulator.port(), 0);
    adapters_.connected = [this] { return clock.now() >= 20s; };
    internet_.proxy = platform::ProxyInfo{platform::proxy_access_proxy, "proxy:3128", ""};
    TMainForm& window = make_window(simulator.port());
    show_window();
    EXPECT_EQ(description().toStdString(),
              window.language_manager().term_description("status_desc_welcome"));
    const QTextBlock first = messages()->document()->firstBlock();
    EXPECT_EQ(bold_mask(first).left(8), "BBBBBBB-");  // "Welcome" of "%fbWelcome%fn to ..."

    QTest::mouseClick(button("start_button_"), Qt::LeftButton);
    ASSERT_EQ(shell_.recorded.runs.size(), 1u);
    EXPECT_EQ(
        shell_.recorded.runs[0].program,
        (folder_.path() / "driver" / "VandorVrxUsbSetup" / VANDOR_SETUP_PROGRAM_NAME).string());
    EXPECT_EQ(shell_.recorded.runs[0].arguments, (std::vector<std::string>{"/S", "/NOPCPL"}));
    EXPECT_EQ(window.wizard().current_step, 2);
    EXPECT_TRUE(button("next_button_")->isVisible());
    EXPECT_TRUE(button("cancel_button_")->isVisible());
    EXPECT_FALSE(button("close_button_")->isVisible());

    QString countdown;
    clock.at(5s, [&] { countdown = messages()->toPlainText(); });
    QTest::mouseClick(button("next_button_"), Qt::LeftButton);
    EXPECT_TRUE(countdown.endsWith("\t57 seconds...")) << countdown.toStdString();
    EXPECT_EQ(window.wizard().current_step, 4);
    const QString found = messages()->toPlainText();
    EXPECT_TRUE(found.contains("\tDevice name:\t\tF\u00f6rderband 3\n")) << found.toStdString();
    EXPECT_TRUE(found.contains("\tIP address:\t127.0.0.1\n")) << found.toStdString();

    QTest::mouseClick(button("next_button_"), Qt::LeftButton);
    EXPECT_EQ(window.wizard().current_step, 5);
    EXPECT_TRUE(button("proxy_details_button_")->isVisible());
    EXPECT_FALSE(button("dialup_details_button_")->isVisible());
    EXPECT_FALSE(button("close_button_")->isEnabled());
    // Enter presses the button that has the focus.
    EXPECT_EQ(window.focusWidget(), button("next_button_"));
    QTest::keyClick(button("next_button_"), Qt::Key_Return);
    EXPECT_EQ(window.wizard().current_step, 6);
    EXPECT_TRUE(find<QWidget>("logo_panel_")->isVisible());
    EXPECT_TRUE(button("close_button_")->isEnabled());
    EXPECT_TRUE(button("proxy_details_button_")->isVisible());
    QTest::mouseClick(button("proxy_details_button_"), Qt::LeftButton);
    EXPECT_EQ(shell_.recorded.opened, (std::vector<std::string>{"docs/proxy_help_en.pdf"}));
    QTest::mouseClick(button("close_button_"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(InstallerWindow, CancelDuringTheCountdownAnsweredYesShowsTheCancelledFinishPage) {
    TMainForm& window = make_window();
    show_window();
    QTest::mouseClick(button("start_button_"), Qt::LeftButton);
    message_boxes_.answer_next_question(true);
    clock.at(10s, [&] { QTest::mouseClick(button("cancel_button_"), Qt::LeftButton); });
    QTest::mouseClick(button("next_button_"), Qt::LeftButton);
    ASSERT_EQ(message_boxes_.shown.size(), 1u);
    EXPECT_EQ(message_boxes_.shown[0].text, "Do you really want to cancel the setup?");
    EXPECT_LT(clock.now(), 11s);
    EXPECT_EQ(window.wizard().current_step, 6);
    EXPECT_EQ(description().toStdString(),
              window.language_manager().term_description("status_desc_finish_cancel"));
    EXPECT_EQ(messages()->toPlainText().toStdString(),
              window.language_manager().term_description("status_finish_msg_cancel"));
    EXPECT_FALSE(button("cancel_button_")->isVisible());
}

TEST_F(InstallerWindow, CloseAskedForWhileTheSetupProgramRunsTakesEffectWhenItHasEnded) {
    TMainForm& window = make_window();
    show_window();
    bool busy_while_running = false;
    shell_.during_run = [&] {
        const QCursor* cursor = QApplication::overrideCursor();
        busy_while_running = cursor != nullptr && cursor->shape() == Qt::WaitCursor;
        // The request waits in the queue: the window handles no events meanwhile.
        QTimer::singleShot(0, &window, &QWidget::close);
    };
    QTest::mouseClick(button("start_button_"), Qt::LeftButton);
    EXPECT_TRUE(busy_while_running);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(shell_.recorded.runs.size(), 1u);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(clock.now(), 1010ms);  // the first slice of the wait after the run
    EXPECT_EQ(window.wizard().current_step, 1);
}

TEST_F(InstallerWindow, ClosingDuringTheAdapterStageEndsTheWaitAtItsNextSlice) {
    TMainForm& window = make_window();
    show_window();
    QTest::mouseClick(button("start_button_"), Qt::LeftButton);
    std::chrono::milliseconds closed{-1};
    QString messages_at_close;
    clock.at(5s, [&] {
        closed = clock.now();
        window.close();
        messages_at_close = messages()->toPlainText();
    });
    QTest::mouseClick(button("next_button_"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(clock.now(), closed + 10ms);
    EXPECT_EQ(window.wizard().current_step, 3);
    EXPECT_EQ(messages()->toPlainText(), messages_at_close);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
