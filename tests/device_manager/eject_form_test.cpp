#include "device_manager/eject_form.h"
#include "device_manager/main_unit.h"
#include "device_manager/main_window.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "tests/device_manager/window_fixture.h"

namespace {

class EjectDialog : public DeviceManagerWindowTest {};

TEST_F(EjectDialog, IsASmallTopmostDialogWithoutCloseBoxWithTheTermTexts) {
    TEjectForm form(services);
    EXPECT_EQ(form.size(), QSize(214, 99));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.geometry().center(),
              QGuiApplication::primaryScreen()->availableGeometry().center());
    EXPECT_FALSE(form.windowIcon().isNull());
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_EQ(form.windowTitle(), "Eject USB");
    auto* message = control<QLabel>(form, "message_label_");
    EXPECT_EQ(message->text(), "Do you want to eject the USB-attached VRX scanner?");
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
    EXPECT_EQ(message->geometry(), QRect(16, 16, 179, 40));
    EXPECT_EQ(control<QPushButton>(form, "ok_button_")->geometry(), QRect(16, 66, 75, 25));
    EXPECT_EQ(control<QPushButton>(form, "cancel_button_")->text(), "Cancel");
}

TEST_F(EjectDialog, WithADeviceItWaitsAndOkEjectsAndEnds) {
    usb.add("1-1", "Vandor VRX410n");
    TEjectForm form(services);
    form.show();
    QTest::qWait(50);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QTest::mouseClick(control<QPushButton>(form, "ok_button_"), Qt::LeftButton);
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
    usb.add("1-1", "Vandor VRX410n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        usb.eject_result = c.result;
        TEjectForm form(services);
        form.show();
        QTest::qWait(20);
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        when_modal_shown([&](QWidget& widget) {
            auto& box = static_cast<QMessageBox&>(widget);
            text = box.text();
            title = box.windowTitle();
            icon = box.icon();
            box.button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(control<QPushButton>(form, "ok_button_"), Qt::LeftButton);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(title, "Eject USB");
        EXPECT_EQ(icon, QMessageBox::Critical);
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(EjectDialog, WithADeviceCancelEndsWithoutEjecting) {
    usb.add("1-1", "Vandor VRX410n");
    TEjectForm form(services);
    form.show();
    QTest::qWait(20);
    QTest::mouseClick(control<QPushButton>(form, "cancel_button_"), Qt::LeftButton);
    EXPECT_TRUE(usb.ejected.empty());
    EXPECT_FALSE(form.isVisible());
}

TEST_F(EjectDialog, WithoutADeviceItWarnsAndEnds) {
    usb.add("1-1", "Vandor VRX410n", platform::UsbDeviceStatus::problem);
    TEjectForm form(services);
    QString text, title;
    bool dialog_shown_meanwhile = false;
    when_modal_shown([&](QWidget& box) {
        text = static_cast<QMessageBox&>(box).text();
        title = box.windowTitle();
        dialog_shown_meanwhile = form.isVisible();
        static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
    });
    form.show();
    QTest::qWait(100);
    EXPECT_EQ(text, "No USB-attached scanner was found.");
    EXPECT_EQ(title, "Eject USB");
    EXPECT_TRUE(dialog_shown_meanwhile);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(usb.ejected.empty());
}

TEST_F(EjectDialog, EjectChoosesTheDialogWhateverElseIsGiven) {
    CommandLineOptions options = read_command_line_options({"-autostart", "-eject", "-all"});
    std::unique_ptr<QWidget> window = create_main_window(options, services);
    EXPECT_NE(qobject_cast<TEjectForm*>(window.get()), nullptr);

    options.eject = false;
    window = create_main_window(options, services);
    EXPECT_NE(qobject_cast<TMainForm*>(window.get()), nullptr);
}

}  // namespace
