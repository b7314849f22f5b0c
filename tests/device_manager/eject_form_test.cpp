/*
 * Drives the eject dialog against the fixture's USB devices and recorded message boxes, with no
 * hardware and no real pop-ups. Most tests fill usb first, then build a form through open_form(),
 * show it, let the event loop run and click a button. They then read usb.ejected,
 * message_boxes.shown and the form's visibility to see what happened and that the dialog closed.
 * The last test goes through create_main_window() instead, to see which window the options choose.
 */
#include "device_manager/eject_form.h"
#include "device_manager/main_unit.h"
#include "device_manager/main_window.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "tests/device_manager/window_fixture.h"
#include "tests/support/text_fit.h"

namespace {

class EjectDialog : public DeviceManagerWindowTest {
  protected:
    // A new eject dialog in place of the last one.
    TEjectForm& open_form() {
        // The old form is destroyed before the new one is built; assigning alone would construct
        // the second dialog while the first still exists. A reference from an earlier call dangles
        // from here on.
        form_.reset();
        form_ = std::make_unique<TEjectForm>(services, program_parts().catalogue, message_boxes);
        return *form_;
    }

    // Valid only after open_form(), because form_ starts out empty.
    QWidget& window_under_test() override { return *form_; }

  private:
    std::unique_ptr<TEjectForm> form_;
};

TEST_F(EjectDialog, IsASmallTopmostDialogWithoutCloseBoxWithTheTermTexts) {
    TEjectForm& form = open_form();
    EXPECT_EQ(form.size(), QSize(214, 99));
    // Equal minimum and maximum sizes keep the user from resizing the dialog.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.geometry().center(),
              QGuiApplication::primaryScreen()->availableGeometry().center());
    EXPECT_FALSE(form.windowIcon().isNull());
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_EQ(form.windowTitle(), "Eject USB");
    auto* message = find<QLabel>("message_label_");
    EXPECT_EQ(message->text(), "Do you want to eject the USB-attached VRX scanner?");
    // A QLabel guesses the format by default, so plain text has to be set for the message to be
    // shown literally.
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
    EXPECT_EQ(message->geometry(), QRect(16, 16, 179, 40));
    EXPECT_EQ(find<QPushButton>("ok_button_")->geometry(), QRect(16, 66, 75, 25));
    EXPECT_EQ(find<QPushButton>("cancel_button_")->text(), "Cancel");
}

TEST_F(EjectDialog, EveryTextFitsItsControlInBothLanguages) {
    for (const char* locale : {"en_GB.UTF-8", "de_DE.UTF-8"}) {
        // The locale is set before the form is built, and each locale gets a form of its own.
        // Comparing with an empty vector makes a failure print the texts that were cut off.
        services.desktop_locale = locale;
        EXPECT_EQ(cut_off_texts(open_form()), std::vector<std::string>{}) << locale;
    }
}

TEST_F(EjectDialog, WithADeviceItWaitsAndOkEjectsAndEnds) {
    usb.add("1-1", "Vandor VRX410n");
    TEjectForm& form = open_form();
    form.show();
    // Runs the event loop long enough for a delayed warning to appear; without the wait, the check
    // for no boxes could pass too early.
    QTest::qWait(50);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(message_boxes.shown.empty());
    QTest::mouseClick(find<QPushButton>("ok_button_"), Qt::LeftButton);
    EXPECT_EQ(usb.ejected, (std::vector<std::string>{"1-1"}));
    EXPECT_FALSE(form.isVisible());
}

TEST_F(EjectDialog, ARefusedOrFailedEjectIsToldInAnErrorBoxBeforeTheEnd) {
    struct Case {
        platform::EjectResult result;
        QString text;
    };
    const Case cases[] = {
        {platform::EjectResult::refused,
         "The USB-attached VRX scanner was not ejected: the authentication was refused or "
         "cancelled."},
        {platform::EjectResult::failed, "The USB-attached VRX scanner could not be ejected."},
    };
    // The device is added once and serves both cases; only the result of the eject changes between
    // them.
    usb.add("1-1", "Vandor VRX410n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        usb.eject_result = c.result;
        TEjectForm& form = open_form();
        form.show();
        QTest::qWait(20);
        // Drops the box left by the previous case. Otherwise the second round would count two
        // boxes and look at the first one's text.
        message_boxes.shown.clear();
        QTest::mouseClick(find<QPushButton>("ok_button_"), Qt::LeftButton);
        ASSERT_EQ(message_boxes.shown.size(), 1u);
        EXPECT_EQ(message_boxes.shown[0].kind, "error");
        EXPECT_EQ(message_boxes.shown[0].text, c.text.toStdString());
        EXPECT_EQ(message_boxes.shown[0].title, "Eject USB");
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(EjectDialog, WithADeviceCancelEndsWithoutEjecting) {
    usb.add("1-1", "Vandor VRX410n");
    TEjectForm& form = open_form();
    form.show();
    QTest::qWait(20);
    QTest::mouseClick(find<QPushButton>("cancel_button_"), Qt::LeftButton);
    EXPECT_TRUE(usb.ejected.empty());
    EXPECT_FALSE(form.isVisible());
}

TEST_F(EjectDialog, WithoutADeviceItWarnsAndEnds) {
    // The device is listed but has a problem, so the dialog treats it like a missing one. This
    // covers more than an empty list would.
    usb.add("1-1", "Vandor VRX410n", platform::UsbDeviceStatus::problem);
    TEjectForm& form = open_form();
    form.show();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(message_boxes.shown.empty());  // the warning waits for the shown dialog
    QTest::qWait(50);
    ASSERT_EQ(message_boxes.shown.size(), 1u);
    EXPECT_EQ(message_boxes.shown[0].kind, "warning");
    EXPECT_EQ(message_boxes.shown[0].text, "No USB-attached scanner was found.");
    EXPECT_EQ(message_boxes.shown[0].title, "Eject USB");
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(usb.ejected.empty());
}

TEST_F(EjectDialog, EjectChoosesTheDialogWhateverElseIsGiven) {
    // The eject option stands between two others, so neither its position nor its company may
    // matter.
    CommandLineOptions options = read_command_line_options({"-autostart", "-eject", "-all"});
    ProgramParts& parts = program_parts();
    std::unique_ptr<QWidget> window =
        create_main_window(options, services, parts.catalogue, parts.forms);
    EXPECT_NE(qobject_cast<TEjectForm*>(window.get()), nullptr);

    // Only this flag changes, so the different window below can come from nothing else.
    options.eject = false;
    window = create_main_window(options, services, parts.catalogue, parts.forms);
    EXPECT_NE(qobject_cast<TMainForm*>(window.get()), nullptr);
}

}  // namespace
