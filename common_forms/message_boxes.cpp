#include "common_forms/message_boxes.h"

#include <QMessageBox>

#include "window_helpers/utf8_text.h"

namespace {

QMessageBox::StandardButton show_box(QMessageBox::Icon icon, const std::string& title,
                                     const std::string& text,
                                     QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, utf8_text(title), utf8_text(text), buttons);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);  // after the modality, which resets the flags
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

bool QtMessageBoxes::ask_yes_no(const std::string& title, const std::string& text) {
    return show_box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void QtMessageBoxes::show_warning(const std::string& title, const std::string& text) {
    show_box(QMessageBox::Warning, title, text, QMessageBox::Ok);
}

void QtMessageBoxes::show_error(const std::string& title, const std::string& text) {
    show_box(QMessageBox::Critical, title, text, QMessageBox::Ok);
}
