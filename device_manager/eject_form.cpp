/*
 * Shows a small dialog that ejects the USB device on OK and closes after either button. The first
 * show queues FormShow, which looks for a device and, finding none, warns and closes the dialog
 * unasked. The texts come from the catalogue once, at construction.
 */
#include "device_manager/eject_form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include "device_manager/eject_and_tell.h"
#include "device_manager/usb_device_eject.h"
#include "ui_eject_form.h"
#include "window_helpers/utf8_text.h"

TEjectForm::TEjectForm(DeviceManagerServices& services, const Language::Manager& catalogue,
                       MessageBoxes& message_boxes, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint),
      ui_(std::make_unique<Ui::TEjectForm>()),
      services_(services),
      catalogue_(catalogue),
      message_boxes_(message_boxes) {
    // Registers the compiled-in resources before setupUi, which may refer to them; a static
    // library does not do so by itself.
    Q_INIT_RESOURCE(device_manager);
    ui_->setupUi(this);
    setFixedSize(size());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Subtracting the dialog's own centre from the screen's gives the top left corner that
        // centres it.
        move(screen->availableGeometry().center() - rect().center());
    }
    connect(ui_->ok_button_, &QPushButton::clicked, this, &TEjectForm::ok_button_Click);
    connect(ui_->cancel_button_, &QPushButton::clicked, this, &TEjectForm::cancel_button_Click);
    apply_language();
}

TEjectForm::~TEjectForm() = default;

void TEjectForm::apply_language() {
    setWindowTitle(utf8_text(catalogue_.term_label("main_eject_usb_button")));
    ui_->message_label_->setText(utf8_text(catalogue_.term_label("main_ask_eject")));
    ui_->ok_button_->setText(utf8_text(catalogue_.term_label("eject_ok_button")));
    ui_->cancel_button_->setText(utf8_text(catalogue_.term_label("eject_cancel_button")));
}

void TEjectForm::FormShow() {
    // A later show must not repeat the check and its warning.
    if (!first_show_) {
        return;
    }
    first_show_ = false;
    if (is_usb_device_present(services_.usb_devices)) {
        return;
    }
    message_boxes_.show_warning(catalogue_.term_label("main_eject_usb_button"),
                                catalogue_.term_label("eject_error"));
    close();
}

void TEjectForm::ok_button_Click() {
    // The result is not needed: the dialog closes whether the eject worked, failed or found
    // nothing.
    eject_and_tell(services_.usb_devices, catalogue_, message_boxes_);
    close();
}

void TEjectForm::cancel_button_Click() {
    close();
}

// FormShow runs once the dialog is up, so that its message box and its closing meet a shown
// window.
void TEjectForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimizing, and are
    // no new opening.
    if (!event->spontaneous()) {
        QMetaObject::invokeMethod(this, &TEjectForm::FormShow, Qt::QueuedConnection);
    }
}
