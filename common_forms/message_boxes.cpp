#include "common_forms/message_boxes.h"

#include <QMessageBox>

namespace {

QMessageBox::StandardButton show_box(QMessageBox::Icon icon, const QString& title,
                                     const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title, text, buttons);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);  // after the modality, which resets the flags
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

bool ask_yes_no(const QString& title, const QString& text) {
    return show_box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void show_warning(const QString& title, const QString& text) {
    show_box(QMessageBox::Warning, title, text, QMessageBox::Ok);
}

void show_error(const QString& title, const QString& text) {
    show_box(QMessageBox::Critical, title, text, QMessageBox::Ok);
}
