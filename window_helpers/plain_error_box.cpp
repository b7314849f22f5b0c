/*
 * Shows a modal error box and returns once it is closed; PlainText stops Qt from detecting markup.
 */
#include "window_helpers/plain_error_box.h"

#include <QMessageBox>

namespace window_helpers {

void show_plain_error_box(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace window_helpers
