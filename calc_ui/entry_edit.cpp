#include "calc_ui/entry_edit.h"

#include <QFocusEvent>
#include <QValidator>

namespace {

// Refuses a user's edit that would make the text longer than the limit. Texts set by the
// program are not validated, so they are never cut.
class LengthLimit : public QValidator {
  public:
    LengthLimit(int length, QObject* parent) : QValidator(parent), length_(length) {}

    State validate(QString& text, int&) const override {
        return text.size() > length_ ? Invalid : Acceptable;
    }

  private:
    int length_;
};

}  // namespace

void EntryEdit::set_max_entry_length(int length) {
    setValidator(new LengthLimit(length, this));
}

void EntryEdit::focusInEvent(QFocusEvent* event) {
    const int cursor = cursorPosition();
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    const bool keyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                          reason == Qt::ShortcutFocusReason;
    if (!keyboard) {
        return;
    }
    if (select_all_on_entry_) {
        selectAll();
    } else {
        deselect();
        setCursorPosition(cursor);
    }
}
