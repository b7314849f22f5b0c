/*
 * Runs the dial-up, proxy and about dialogs in their modal loops against an in-memory registry,
 * internet settings and shell, and checks the answers they return and what they stored. The tests
 * call free functions such as show_dialup_warning, which are not told which form to use, so the
 * form has to be built first. A call that shows a dialog blocks until it closes, so the clicks are
 * scheduled beforehand with when_shown. The fixture supplies the language texts and the device for
 * these calls.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/about_form.h"
#include "common/about_text.h"
#include "common/dialup_dont_ask.h"
#include "common/dialup_settings_form.h"
#include "common/form_warning_dialogs.h"
#include "common/language_manager.h"
#include "common/proxy_settings_form.h"
#include "common/registry_settings.h"
#include "network/zenk_device.h"
#include "network/zenk_device_manager.h"
#include "platform/fixed_network_adapters.h"
#include "platform/memory_internet_settings.h"
#include "platform/memory_registry.h"
#include "platform/recording_shell.h"
#include "support/build_info.h"
#include "tests/support/gui_application.h"

namespace {

using platform::RegistryValue;

std::string plain(const QString& text) {
    return text.toStdString();
}

// Runs the action once the dialog is up in its modal loop.
void when_shown(QDialog& dialog, std::function<void()> action) {
    // The action is copied into the callback, so a temporary lambda may be passed; the dialog is
    // held by reference and must still exist when the callback runs.
    when_modal_shown([&dialog, action](QWidget& modal) {
        // A failed ASSERT leaves only this lambda: if another modal window is up, the action is
        // skipped.
        ASSERT_EQ(&modal, &dialog);
        action();
    });
}

void click(QDialog& dialog, const char* button) {
    // The search is by object name, not by the text on the button, so it does not depend on the
    // language.
    QPushButton* found = dialog.findChild<QPushButton*>(button);
    ASSERT_NE(found, nullptr) << button;
    QTest::mouseClick(found, Qt::LeftButton);
}

QString label_text(QDialog& dialog, const char* label) {
    // The label must exist under this object name, as the lookup's result is used directly.
    return dialog.findChild<QLabel*>(label)->text();
}

class DontAskFlag final : public DialupDontAsk {
  public:
    bool flag = false;
    // Counted apart from the flag, so a test can tell one call from several.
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
        test_application();
        // VANDOR_SOURCE_DIR must be set in the environment, since a std::string cannot be built
        // from a null pointer.
        catalogue.load_language_files(std::string(std::getenv("VANDOR_SOURCE_DIR")) + "/lang");
        // The expected texts below are English and rest on this choice.
        catalogue.select_language(1);
        catalogue.device_name = "VRX";
        auto owned = std::make_unique<platform::MemoryRegistry>();
        // Taken before the ownership moves into the manager below; the pointer is good only as
        // long as the registry lives there.
        registry = owned.get();
        // Autodial starts switched on, so a later 0 shows that a dialog switched it off.
        registry->current_user.ensure_key(internet_settings_key)
            .set_value("EnableAutodial", RegistryValue::of_number(1));
        manager = std::make_unique<Network::ZenkDeviceManager>(
            adapters, Network::DiscoverySettings{}, std::move(owned));
        Network::DeviceValues values;
        values.services = 7;
        values.ip_address = inet_addr("10.0.0.5");
        device = std::make_unique<Network::ZenkDevice>(0, values, *manager);
        // The bypass list starts with one entry, which lets the proxy test see that existing
        // entries are kept.
        internet.proxy = platform::ProxyInfo{platform::proxy_access_proxy, "proxy:8080", "<local>"};
    }

    std::uint32_t autodial() {
        // The constructor creates both the key and the value, so neither lookup is checked for
        // null.
        return registry->current_user.find_key(internet_settings_key)
            ->find_value("EnableAutodial")
            ->number;
    }

    Language::Manager catalogue;
    platform::FixedNetworkAdapters adapters;
    platform::MemoryRegistry* registry = nullptr;
    // Declared before the device, which is built from a reference to it; members are destroyed in
    // reverse order, so the device goes first.
    std::unique_ptr<Network::ZenkDeviceManager> manager;
    std::unique_ptr<Network::ZenkDevice> device;
    platform::RecordingShell shell;
    platform::MemoryInternetSettings internet;
    DontAskFlag dont_ask;
};

TEST_F(FormsTest, WithoutDialogsNothingIsShownAndTheWarningsRefuse) {
    // No form has been built here, so the calls must come back with a refusal instead of waiting
    // for an answer.
    EXPECT_FALSE(show_dialup_warning(*device));
    EXPECT_FALSE(show_proxy_warning(*device));
    show_about(305, "title");  // returns at once
    FormWarningDialogs dialogs;
    EXPECT_FALSE(dialogs.show_proxy_warning(*device));
}

TEST_F(FormsTest, DialupOkSwitchesAutodialOffAndShowsTheDevice) {
    TDialupSettingsForm form(shell, dont_ask);
    EXPECT_EQ(plain(form.windowTitle()), "Automatic dial-up");
    when_shown(form, [&] {
        EXPECT_EQ(plain(label_text(form, "ip_address_label_")), "Network address: 10.0.0.5");
        EXPECT_EQ(plain(label_text(form, "url_label_")), "Web address: http://10.0.0.5");
        EXPECT_EQ(plain(label_text(form, "message_label_")),
                  catalogue.term_description("dialup_message"));
        click(form, "ok_button_");
    });
    // The callback above runs inside this call, while the dialog is open; the lines below see the
    // state after OK.
    EXPECT_TRUE(FormWarningDialogs().show_dialup_warning(*device));
    EXPECT_EQ(autodial(), 0u);
    EXPECT_FALSE(form.isVisible());
    // OK with the box unticked must not store the wish to be left alone.
    EXPECT_EQ(dont_ask.set_calls, 0);
}

TEST_F(FormsTest, DialupCancelWithTheBoxTickedGoesOnAndIsNotAskedAgain) {
    TDialupSettingsForm form(shell, dont_ask);
    when_shown(form, [&] {
        QTest::mouseClick(form.findChild<QCheckBox*>("dont_ask_box_"), Qt::LeftButton);
        click(form, "cancel_button_");
    });
    // Cancel still answers true, meaning go on, but leaves autodial at 1.
    EXPECT_TRUE(show_dialup_warning(*device));
    EXPECT_EQ(autodial(), 1u);
    EXPECT_EQ(dont_ask.set_calls, 1);
    EXPECT_TRUE(form.findChild<QCheckBox*>("dont_ask_box_")->isChecked());

    // A second warning returns at once; a dialog shown by mistake would be closed and counted.
    bool shown_again = false;
    // If the dialog did open, its own event loop would fire this timer and reject() would close
    // it, so the test cannot hang.
    QTimer::singleShot(0, &form, [&] {
        shown_again = form.isVisible();
        form.reject();
    });
    EXPECT_TRUE(show_dialup_warning(*device));
    // With no dialog up, the timer has not fired yet; this lets it run before shown_again is read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown_again);
}

TEST_F(FormsTest, DialogsSurviveTheirCloseBoxAndShowAgain) {
    TDialupSettingsForm dialup(shell, dont_ask);
    TProxySettingsForm proxy(shell, internet);
    // The second round is the real check: a form that was destroyed or left unusable by its first
    // closing would show it there.
    for (int round = 0; round < 2; ++round) {
        when_shown(dialup, [&] { dialup.close(); });
        EXPECT_TRUE(show_dialup_warning(*device));
        when_shown(proxy, [&] { proxy.close(); });
        // The close box gives the same answers as Cancel: the dial-up warning lets the caller go
        // on, the proxy warning refuses.
        EXPECT_FALSE(show_proxy_warning(*device));
    }
    EXPECT_EQ(autodial(), 1u);
    EXPECT_TRUE(internet.set_requests.empty());
    EXPECT_EQ(TDialupSettingsForm::existing(), &dialup);
}

TEST_F(FormsTest, DetailsOpensTheDocumentAndLeavesTheDialogWaiting) {
    TDialupSettingsForm dialup(shell, dont_ask);
    when_shown(dialup, [&] {
        // Details must not end the modal loop, otherwise the OK click after it would find the
        // dialog already closed.
        click(dialup, "details_button_");
        EXPECT_TRUE(dialup.isVisible());
        click(dialup, "ok_button_");
    });
    EXPECT_TRUE(show_dialup_warning(*device));
    EXPECT_EQ(autodial(), 0u);

    TProxySettingsForm proxy(shell, internet);
    when_shown(proxy, [&] {
        click(proxy, "details_button_");
        EXPECT_TRUE(proxy.isVisible());
        click(proxy, "cancel_button_");
    });
    EXPECT_FALSE(show_proxy_warning(*device));
    EXPECT_EQ(shell.opened,
              (std::vector<std::string>{"docs/dialup_help_en.pdf", "docs/proxy_help_en.pdf"}));
}

TEST_F(FormsTest, ProxyOkAddsTheBypassAndReportsWhetherItWasStored) {
    TProxySettingsForm form(shell, internet);
    EXPECT_TRUE(form.findChild<QCheckBox*>("dont_ask_box_")->isHidden());
    // The refused store runs first, so the successful second pass also shows that a failure does
    // not block a later attempt.
    for (bool stored : {false, true}) {
        internet.set_succeeds = stored;
        when_shown(form, [&] {
            EXPECT_EQ(plain(label_text(form, "ip_address_label_")), "Network address: 10.0.0.5");
            click(form, "ok_button_");
        });
        EXPECT_EQ(show_proxy_warning(*device), stored);
    }
    ASSERT_EQ(internet.set_requests.size(), 2u);
    // The new address goes in front of the entry that was there, parted by a semicolon.
    EXPECT_EQ(internet.set_requests.back().proxy_bypass, "10.0.0.5;<local>");
    // Two requests went out for the same device, yet one address is held.
    EXPECT_EQ(manager->bypassed_addresses().size(), 1u);
}

TEST_F(FormsTest, ProxyOkWithReadOnlySettingsTellsToAddTheExceptionByHand) {
    TProxySettingsForm form(shell, internet);
    internet.set_succeeds = false;
    internet.is_read_only = true;
    QString told;
    when_shown(form, [&] {
        // The message box opens during the OK click, while the form's own loop is still running.
        // Its answer therefore has to be scheduled in here, ahead of that click.
        when_modal_shown([&](QWidget& box) {
            told = static_cast<QMessageBox&>(box).text();
            static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
        });
        click(form, "ok_button_");
    });
    EXPECT_FALSE(show_proxy_warning(*device));
    EXPECT_TRUE(told.contains("no_proxy by hand")) << plain(told);
    EXPECT_TRUE(told.endsWith("no_proxy: 10.0.0.5")) << plain(told);
    EXPECT_TRUE(manager->bypassed_addresses().empty());
}

TEST_F(FormsTest, OutsideTextsAreShownAsPlainText) {
    // Markup in the name would turn bold in a label left to detect the format by itself.
    catalogue.device_name = "<b>bold</b>";
    TDialupSettingsForm dialup(shell, dont_ask);
    TProxySettingsForm proxy(shell, internet);
    TAboutForm about(shell);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&dialup, &proxy, &about}) {
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            // Labels that carry a picture are left out, as they show no text to interpret.
            if (label->pixmap().isNull()) {
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << plain(label->objectName());
            }
        }
    }
}

TEST(AboutText, RevisionIsMajorDotTwoDigitMinor) {
    EXPECT_EQ(revision_text(300), "3.00");
    EXPECT_EQ(revision_text(305), "3.05");
    EXPECT_EQ(revision_text(306), "3.06");
    EXPECT_EQ(revision_text(1205), "12.05");
    // The minor part is the last two digits, padded with a zero: 305 splits into 3 and 05, and 7
    // into 0 and 07.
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
        form.close();
    });
    // The title and number given here are what the callback above reads, since it runs during this
    // call.
    show_about(305, "Zenk devices");
    EXPECT_EQ(shell.opened, std::vector<std::string>{maker_web_address});
    EXPECT_EQ(plain(label_text(form, "about_company_label_")), "Vandor\n");
}

TEST(AboutForm, WithoutLanguageFilesShowsInternalNames) {
    test_application();
    // Nothing is loaded into this catalogue, so the term names themselves appear, "about_title" in
    // place of "About".
    Language::Manager empty;
    platform::RecordingShell shell;
    TAboutForm form(shell);
    EXPECT_EQ(plain(form.windowTitle()), "about_title");
    when_shown(form, [&] {
        EXPECT_TRUE(
            plain(label_text(form, "about_label_")).starts_with("about_revision:\t 12.05\n"));
        click(form, "close_button_");
    });
    show_about(1205, "t");
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
