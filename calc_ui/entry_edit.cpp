#include "calc_ui/entry_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>

#include <memory>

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

// The character a key press types: printable text typed without a shortcut modifier, or
// Enter as the character 13. Null for editing keys and shortcuts. Ctrl with Alt is AltGr on
// some systems and types characters.
QChar typed_character(const QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        return QChar(13);
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool shortcut = (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) != 0 &&
                          !modifiers.testFlag(Qt::AltModifier);
    const QString text = event->text();
    if (shortcut || text.isEmpty() || !text.at(0).isPrint()) {
        return QChar();
    }
    return text.at(0);
}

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

QString EntryEdit::kept_text() const {
    QString kept = text();
    if (hasSelectedText()) {
        kept.remove(selectionStart(), selectionLength());
    }
    return kept;
}

void EntryEdit::insert_as_typed(const QString& text) {
    if (isReadOnly()) {
        return;
    }
    for (QChar key : text) {
        if (key.category() == QChar::Other_Control) {
            continue;
        }
        if (character_filter_) {
            character_filter_(key);
        }
        if (!key.isNull()) {
            insert(QString(key));
        }
    }
}

void EntryEdit::paste_as_typed() {
    insert_as_typed(QGuiApplication::clipboard()->text());
}

void EntryEdit::keyPressEvent(QKeyEvent* event) {
    // Shortcuts that type no character, as Shift+Insert, reach the field itself.
    if (event->matches(QKeySequence::Paste)) {
        paste_as_typed();
        event->accept();
        return;
    }
    const QChar typed = typed_character(event);
    if (typed.isNull() || !character_filter_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar key = typed;
    character_filter_(key);
    if (key == typed) {
        QLineEdit::keyPressEvent(event);
    } else {
        if (!key.isNull()) {
            insert(QString(key));
        }
        event->accept();
    }
}

void EntryEdit::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        // The press already put the cursor where the text goes.
        deselect();
        insert_as_typed(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EntryEdit::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The standard menu's Paste is known by its text, which may be followed by its shortcut.
    const QString paste_text = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text() == paste_text || action->text().startsWith(paste_text + u'\t')) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &EntryEdit::paste_as_typed);
        }
    }
    menu->exec(event->globalPos());
}

void EntryEdit::dropEvent(QDropEvent* event) {
    // A text moved within the field brings no new character; the field moves it itself.
    const bool moved_within = event->source() == this && event->dropAction() == Qt::MoveAction;
    if (moved_within || !event->mimeData()->hasText() || isReadOnly()) {
        QLineEdit::dropEvent(event);
        return;
    }
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    insert_as_typed(event->mimeData()->text());
    event->acceptProposedAction();
    // The drag's own cursor is hidden as when a drag leaves.
    QDragLeaveEvent ended;
    QLineEdit::dragLeaveEvent(&ended);
    setFocus(Qt::MouseFocusReason);
}
