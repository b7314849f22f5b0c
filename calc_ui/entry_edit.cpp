#include "calc_ui/entry_edit.h"

#include <QFocusEvent>
#include <QValidator>

namespace {

// Refuses a user's edit that would make the text longer than the limit and longer than it was.
// Texts set by the program are not validated, so they are never cut; an over-long one still
// takes no more typing, but may be shortened.
class LengthLimit : public QValidator {
  public:
    LengthLimit(int length, QLineEdit* edit)
        : QValidator(edit), length_(length), edit_(edit), accepted_length_(edit->text().size()) {
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { accepted_length_ = text.size(); });
    }

    State validate(QString& text, int&) const override {
        // A text the program sets leaves the field unmodified.
        const bool user_edit = edit_->isModified();
        const bool grows_too_long = text.size() > length_ && text.size() > accepted_length_;
        return user_edit && grows_too_long ? Invalid : Acceptable;
    }

  private:
    int length_;
    const QLineEdit* edit_;
    qsizetype accepted_length_;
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
