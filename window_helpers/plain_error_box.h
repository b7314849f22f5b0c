#pragma once

#include <QString>

class QWidget;

namespace window_helpers {

// The standard error box over `parent`, its text shown as the text it is, never as markup: an
// error's text often names a file or holds what a file held.
void show_plain_error_box(QWidget* parent, const QString& title, const QString& text);

}  // namespace window_helpers
