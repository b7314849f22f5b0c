/*
 * Checks the dial-up, proxy and about dialogs, and the message boxes, by pressing their buttons
 * while they are open. Each form is handed its shell, and where needed the registry, internet
 * settings, bypass ledger and message boxes, so the tests read the outcome from those fakes. A
 * show call blocks until its dialog closes, so the clicks are scheduled first with when_shown and
 * run inside the call. The forms are locals of each test and go before the fixture members they
 * were given.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common_forms/about_form.h"
#include "common_forms/dialup_dont_ask.h"
#include "common_forms/dialup_settings_form.h"
#include "common_forms/form_warning_dialogs.h"
#include "common_forms/message_boxes.h"
#include "common_forms/proxy_settings_form.h"
#include "common_logic/about_text.h"
#include "common_logic/language_manager.h"
#include "common_logic/proxy_bypass.h"
#include "common_logic/registry_settings.h"
#include "network/socket_headers.h"
#include "network/zenk_device.h"
#include "support/build_info.h"
#include "tests/fakes/memory_internet_settings.h"
#include "tests/fakes/memory_registry.h"
#include "tests/fakes/recording_shell.h"
#include "tests/support/answering_message_boxes.h"
#include "tests/support/gui_application.h"

namespace {

using platform::RegistryValue;

std::string plain(const QString& text) {
    return text.toStdString();
}

// Runs the action once the dialog is up in its modal loop.
void when_shown(QDialog& dialog, std::function<void()> action) {
    // The dialog is captured by reference and must outlive the callback, while the action is
    // copied in, so a temporary lambda will do.
    when_modal_shown([&dialog, action](QWidget& modal) {
        // Guards against clicking in the wrong window; on a mismatch only this lambda ends and the
        // action is not run.
        ASSERT_EQ(&modal, &dialog);
        action();
    });
}

void click(QDialog& dialog, const char* button) {
    QPushButton* found = dialog.findChild<QPushButton*>(button);
    // Ends only this helper when the button is missing; the calling test goes on with its next
    // step.
    ASSERT_NE(found, nullptr) << button;
    QTest::mouseClick(found, Qt::LeftButton);
}

QString label_text(QDialog& dialog, const char* label) {
    // Meant for labels known to exist, as the lookup's result is used without a check.
    return dialog.findChild<QLabel*>(label)->text();
}

class DontAskFlag final : public DialupDontAsk {
  public:
    bool flag = false;
    // Lets a test assert that the flag was set exactly once, or not at all, which the flag alone
    // cannot tell.
    int set_calls = 0;
    bool get_dialup_dont_ask() const override { return flag; }
    void set_dialup_dont_ask() override {
        ++set_calls;
        flag = true;
    }
};

class FormsTest : public ::testing::Test {
  protected:
    FormsTest() {
        // Qt needs the application object before the first widget is made, so this comes ahead of
        // any form.
        test_application();
        // The environment must hold VANDOR_SOURCE_DIR; a null result from getenv may not be turned
        // into a std::string.
        catalogue.load_language_files(std::string(std::getenv("VANDOR_SOURCE_DIR")) + "/lang");
        // The English window titles and labels expected below depend on this selection.
        catalogue.select_language(1);
        catalogue.device_name = "VRX";
        // Starts with autodial on, so 1 afterwards means untouched and 0 means a dialog switched
        // it off.
        registry.current_user.ensure_key(internet_settings_key)
            .set_value("EnableAutodial", RegistryValue::of_number(1));
        Network::DeviceValues values;
        values.services = 7;
        // inet_addr gives the address in network byte order; the labels are expected to turn it
        // back into 10.0.0.5.
        values.ip_address = inet_addr("10.0.0.5");
        device = std::make_unique<Network::ZenkDevice>(0, values);
        internet.proxy = platform::ProxyInfo{platform::proxy_access_proxy, "proxy:8080", "<local>"};
    }

    std::uint32_t autodial() {
        // Relies on the constructor having created the key and the value; neither pointer is
        // checked.
        return registry.current_user.find_key(internet_settings_key)
            ->find_value("EnableAutodial")
            ->number;
    }

    Language::Manager catalogue;
    platform::MemoryRegistry registry;
    // Collects the addresses a proxy form has added to the bypass; it starts empty for each test,
    // as the fixture is built anew.
    ProxyBypassLedger bypassed;
    std::unique_ptr<Network::ZenkDevice> device;
    platform::RecordingShell shell;
    platform::MemoryInternetSettings internet;
    DontAskFlag dont_ask;
    AnsweringMessageBoxes message_boxes;
};

TEST_F(FormsTest, TheWarningsAreAnsweredByTheDialogsTheyWereGiven) {
    TDialupSettingsForm dialup(shell, registry, dont_ask);
    TProxySettingsForm proxy(shell, internet, bypassed, message_boxes);
    FormWarningDialogs dialogs(dialup, proxy);
    // Only the proxy form is expected here: when_shown checks that the window that opens is this
    // one, so a mix-up of the two forms would fail.
    when_shown(proxy, [&] { click(proxy, "ok_button_"); });
    EXPECT_TRUE(dialogs.show_proxy_warning(*device));
    // The ledger holds the address as the device has it, in network byte order.
    EXPECT_EQ(bypassed.addresses(), std::vector<std::uint32_t>{inet_addr("10.0.0.5")});
    when_shown(dialup, [&] { click(dialup, "cancel_button_"); });
    // Cancel on the dial-up form means go on without changing anything, hence true with autodial
    // still at 1.
    EXPECT_TRUE(dialogs.show_dialup_warning(*device));
    EXPECT_EQ(autodial(), 1u);
}

TEST_F(FormsTest, DialupOkSwitchesAutodialOffAndShowsTheDevice) {
    TDialupSettingsForm form(shell, registry, dont_ask);
    EXPECT_EQ(plain(form.windowTitle()), "Automatic dial-up");
    when_shown(form, [&] {
        EXPECT_EQ(plain(label_text(form, "ip_address_label_")), "Network address: 10.0.0.5");
        EXPECT_EQ(plain(label_text(form, "url_label_")), "Web address: http://10.0.0.5");
        EXPECT_EQ(plain(label_text(form, "message_label_")),
                  catalogue.term_description("dialup_message"));
        click(form, "ok_button_");
    });
    // This runs the modal loop and with it the callback above, so the label checks see the
    // device's values while the dialog is up.
    EXPECT_TRUE(form.show_dialup_warning(*device));
    EXPECT_EQ(autodial(), 0u);
    EXPECT_FALSE(form.isVisible());
    // The box was not ticked, so OK must leave the flag unset.
    EXPECT_EQ(dont_ask.set_calls, 0);
}

TEST_F(FormsTest, DialupCancelWithTheBoxTickedGoesOnAndIsNotAskedAgain) {
    TDialupSettingsForm form(shell, registry, dont_ask);
    when_shown(form, [&] {
        QTest::mouseClick(form.findChild<QCheckBox*>("dont_ask_box_"), Qt::LeftButton);
        click(form, "cancel_button_");
    });
    EXPECT_TRUE(form.show_dialup_warning(*device));
    EXPECT_EQ(autodial(), 1u);
    EXPECT_EQ(dont_ask.set_calls, 1);
    // The tick stays on the form after it closes.
    EXPECT_TRUE(form.findChild<QCheckBox*>("dont_ask_box_")->isChecked());

    // A second warning returns at once; a dialog shown by mistake would be closed and counted.
    bool shown_again = false;
    // A zero timer fires on the next pass of an event loop. Were the dialog shown, its own loop
    // would run this and reject() would end it, so a failure cannot hang the test.
    QTimer::singleShot(0, &form, [&] {
        shown_again = form.isVisible();
        form.reject();
    });
    EXPECT_TRUE(form.show_dialup_warning(*device));
    // Normally no loop has run since the timer was set, so it is given its turn here; shown_again
    // means nothing before that.
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown_again);
}

TEST_F(FormsTest, DialogsSurviveTheirCloseBoxAndShowAgain) {
    TDialupSettingsForm dialup(shell, registry, dont_ask);
    TProxySettingsForm proxy(shell, internet, bypassed, message_boxes);
    // Closing once proves little; the second round shows that the same form object can still open
    // and answer.
    for (int round = 0; round < 2; ++round) {
        when_shown(dialup, [&] { dialup.close(); });
        EXPECT_TRUE(dialup.show_dialup_warning(*device));
        when_shown(proxy, [&] { proxy.close(); });
        // Closing the proxy form counts as a refusal, while closing the dial-up form lets the
        // caller go on.
        EXPECT_FALSE(proxy.show_proxy_warning(*device));
    }
    EXPECT_EQ(autodial(), 1u);
    EXPECT_TRUE(internet.set_requests.empty());
}

TEST_F(FormsTest, DetailsOpensTheDocumentAndLeavesTheDialogWaiting) {
    TDialupSettingsForm dialup(shell, registry, dont_ask);
    when_shown(dialup, [&] {
        click(dialup, "details_button_");
        // Details only opens a document. Had it closed the dialog, the visibility check and the OK
        // click after it would come too late.
        EXPECT_TRUE(dialup.isVisible());
        click(dialup, "ok_button_");
    });
    EXPECT_TRUE(dialup.show_dialup_warning(*device));
    EXPECT_EQ(autodial(), 0u);

    TProxySettingsForm proxy(shell, internet, bypassed, message_boxes);
    when_shown(proxy, [&] {
        click(proxy, "details_button_");
        EXPECT_TRUE(proxy.isVisible());
        click(proxy, "cancel_button_");
    });
    EXPECT_FALSE(proxy.show_proxy_warning(*device));
    // One document for each press of Details, in the order of the presses, and none from OK or
    // Cancel.
    EXPECT_EQ(shell.opened,
              (std::vector<std::string>{"docs/dialup_help_en.pdf", "docs/proxy_help_en.pdf"}));
}

TEST_F(FormsTest, ProxyOkAddsTheBypassAndReportsWhetherItWasStored) {
    TProxySettingsForm form(shell, internet, bypassed, message_boxes);
    // The proxy dialog has the same box in it but offers no way to silence the question.
    EXPECT_TRUE(form.findChild<QCheckBox*>("dont_ask_box_")->isHidden());
    for (bool stored : {false, true}) {
        // The fake is told to refuse in the first pass and to accept in the second; the form's
        // answer must follow it both times.
        internet.set_succeeds = stored;
        when_shown(form, [&] {
            EXPECT_EQ(plain(label_text(form, "ip_address_label_")), "Network address: 10.0.0.5");
            click(form, "ok_button_");
        });
        EXPECT_EQ(form.show_proxy_warning(*device), stored);
    }
    ASSERT_EQ(internet.set_requests.size(), 2u);
    // The address is put before the existing "<local>" entry, which must survive.
    EXPECT_EQ(internet.set_requests.back().proxy_bypass, "10.0.0.5;<local>");
    // Both passes concern one device, and a single address is held at the end.
    EXPECT_EQ(bypassed.addresses().size(), 1u);
}

TEST_F(FormsTest, ProxyOkWithReadOnlySettingsTellsToAddTheExceptionByHand) {
    TProxySettingsForm form(shell, internet, bypassed, message_boxes);
    internet.set_succeeds = false;
    internet.is_read_only = true;
    // The warning goes to the answering fake, which opens no window, so one callback for the form
    // is enough.
    when_shown(form, [&] { click(form, "ok_button_"); });
    EXPECT_FALSE(form.show_proxy_warning(*device));
    // An ASSERT, because the lines below index the first entry.
    ASSERT_EQ(message_boxes.shown.size(), 1u);
    const std::string& told = message_boxes.shown[0].text;
    EXPECT_EQ(message_boxes.shown[0].kind, "warning");
    EXPECT_TRUE(told.find("no_proxy by hand") != std::string::npos) << told;
    EXPECT_TRUE(told.ends_with("no_proxy: 10.0.0.5")) << told;
    // Nothing was stored, so the address must not be listed as bypassed.
    EXPECT_TRUE(bypassed.addresses().empty());
}

// The real boxes: ownerless, modal for the whole program, above every window, the text as plain
// text, and the answer that of the button pressed.
TEST(MessageBoxes, AreModalAboveEveryWindowAndShowPlainText) {
    test_application();
    QtMessageBoxes boxes;
    struct Case {
        const char* what;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton pressed;
        // The warning and error calls give no answer, so their rows return a fixed false to fit
        // the same signature as the question.
        std::function<bool()> show;
        bool answer;
    };
    const Case cases[] = {
        {"yes", QMessageBox::Question, QMessageBox::Yes,
         [&] { return boxes.ask_yes_no("T\u00edtle", "<b>text</b>"); }, true},
        {"no", QMessageBox::Question, QMessageBox::No,
         [&] { return boxes.ask_yes_no("T\u00edtle", "<b>text</b>"); }, false},
        {"warning", QMessageBox::Warning, QMessageBox::Ok,
         [&] {
             boxes.show_warning("T\u00edtle", "<b>text</b>");
             return false;
         },
         false},
        {"error", QMessageBox::Critical, QMessageBox::Ok,
         [&] {
             boxes.show_error("T\u00edtle", "<b>text</b>");
             return false;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // These starting values all differ from the expected ones, so a callback that never ran
        // cannot pass the checks below.
        QMessageBox* seen = nullptr;
        bool on_top = false;
        Qt::WindowModality modality = Qt::NonModal;
        Qt::TextFormat format = Qt::AutoText;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // The properties are copied out while the box is open, because it may no longer exist once
        // the show call has returned.
        when_modal_shown([&](QWidget& widget) {
            seen = qobject_cast<QMessageBox*>(&widget);
            ASSERT_NE(seen, nullptr);
            on_top = seen->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            modality = seen->windowModality();
            format = seen->textFormat();
            title = seen->windowTitle();
            text = seen->text();
            icon = seen->icon();
            // The click comes last, as it ends the modal loop and decides the answer.
            seen->button(c.pressed)->click();
        });
        EXPECT_EQ(c.show(), c.answer);
        // The pointer is only compared with null here; the box behind it may be gone.
        ASSERT_NE(seen, nullptr);
        EXPECT_TRUE(on_top);
        EXPECT_EQ(modality, Qt::ApplicationModal);
        EXPECT_EQ(format, Qt::PlainText);
        // The accented letter shows that the title is taken as UTF-8; read byte by byte it would
        // come out as two characters.
        EXPECT_EQ(title, QString::fromUtf8("T\u00edtle"));
        EXPECT_EQ(text, "<b>text</b>");
        EXPECT_EQ(icon, c.icon);
    }
}

TEST_F(FormsTest, OutsideTextsAreShownAsPlainText) {
    // A tag in the device name would be drawn as formatting if a label were left to guess the text
    // format.
    catalogue.device_name = "<b>bold</b>";
    TDialupSettingsForm dialup(shell, registry, dont_ask);
    TProxySettingsForm proxy(shell, internet, bypassed, message_boxes);
    TAboutForm about(shell);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&dialup, &proxy, &about}) {
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            // A label with a picture shows no text, so its format does not matter.
            if (label->pixmap().isNull()) {
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << plain(label->objectName());
            }
        }
    }
}

TEST(AboutText, RevisionIsMajorDotTwoDigitMinor) {
    // The last two digits are the minor part and keep their leading zero: 1205 gives 12 and 05,
    // 300 gives 3 and 00.
    EXPECT_EQ(revision_text(300), "3.00");
    EXPECT_EQ(revision_text(305), "3.05");
    EXPECT_EQ(revision_text(306), "3.06");
    EXPECT_EQ(revision_text(1205), "12.05");
    EXPECT_EQ(revision_text(7), "0.07");
}

TEST_F(FormsTest, AboutShowsTitleRevisionAndOpensTheMakersSite) {
    TAboutForm form(shell);
    EXPECT_EQ(plain(form.windowTitle()), "About");
    when_shown(form, [&] {
        EXPECT_EQ(plain(label_text(form, "about_title_label_")), "Zenk devices");
        EXPECT_EQ(plain(label_text(form, "about_label_")),
                  "Revision:\t 3.05\nDate:\t Jul 11 2016\nAuthor:\t Vandor Software\n");
        EXPECT_TRUE(form.findChild<QLabel*>("about_image_")->isVisible());
        QTest::mouseClick(form.findChild<QLabel*>("about_company_label_"), Qt::LeftButton);
        // The click on the company label opens the site but leaves the dialog up, so it has to be
        // closed here to let show_about return.
        form.close();
    });
    form.show_about(305, "Zenk devices");
    EXPECT_EQ(shell.opened, std::vector<std::string>{maker_web_address});
    EXPECT_EQ(plain(label_text(form, "about_company_label_")), "Vandor\n");
}

TEST(AboutForm, WithoutLanguageFilesShowsInternalNames) {
    test_application();
    // The catalogue stays empty, so each term falls back to its own name: "about_revision:" stands
    // where "Revision:" would be.
    Language::Manager empty;
    platform::RecordingShell shell;
    TAboutForm form(shell);
    EXPECT_EQ(plain(form.windowTitle()), "about_title");
    when_shown(form, [&] {
        EXPECT_TRUE(
            plain(label_text(form, "about_label_")).starts_with("about_revision:\t 12.05\n"));
        click(form, "close_button_");
    });
    form.show_about(1205, "t");
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
