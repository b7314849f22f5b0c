#include "device_manager/eject_form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include "common/message_boxes.h"
#include "common/registry_settings.h"
#include "device_manager/eject_and_tell.h"
#include "device_manager/usb_device_eject.h"
#include "ui_eject_form.h"

namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

}  // namespace

TEjectForm::TEjectForm(DeviceManagerServices& services, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint),
      ui_(std::make_unique<Ui::TEjectForm>()),
      services_(services),
      registry_(services.new_registry()),
      device_manager_(services.adapters, services.discovery, services.new_registry()) {
    Q_INIT_RESOURCE(device_manager);
    ui_->setupUi(this);
    setFixedSize(size());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    connect(ui_->ok_button_, &QPushButton::clicked, this, &TEjectForm::ok_button_Click);
    connect(ui_->cancel_button_, &QPushButton::clicked, this, &TEjectForm::cancel_button_Click);
    catalogue_.device_name = "VRX";
    load_settings();
    apply_language();
}

TEjectForm::~TEjectForm() = default;

void TEjectForm::load_settings() {
    catalogue_.load_language_files(services_.language_folder);
    language_id_ = read_language_setting(*registry_, services_.desktop_locale);
    catalogue_.select_language(language_id_);
}

void TEjectForm::apply_language() {
    setWindowTitle(text(catalogue_.term_label("main_eject_usb_button")));
    ui_->message_label_->setText(text(catalogue_.term_label("main_ask_eject")));
    ui_->ok_button_->setText(text(catalogue_.term_label("eject_ok_button")));
    ui_->cancel_button_->setText(text(catalogue_.term_label("eject_cancel_button")));
}

void TEjectForm::FormShow() {
    if (!first_show_) {
        return;
    }
    first_show_ = false;
    if (is_usb_device_present(services_.usb_devices)) {
        return;
    }
    show_warning(text(catalogue_.term_label("main_eject_usb_button")),
                 text(catalogue_.term_label("eject_error")));
    close();
}

void TEjectForm::ok_button_Click() {
    eject_and_tell(services_.usb_devices, catalogue_);
    close();
}

void TEjectForm::cancel_button_Click() {
    close();
}

// FormShow runs once the dialog is up, so that its message box and its closing meet a shown
// window.
void TEjectForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        QMetaObject::invokeMethod(this, &TEjectForm::FormShow, Qt::QueuedConnection);
    }
}
