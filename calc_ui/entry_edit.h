#pragma once

#include <QLineEdit>

#include <functional>

// An edit field of the calculator. Its length limit holds for what the user types or pastes,
// not for texts the program puts in. Unlike a plain QLineEdit it selects its whole text on
// keyboard entry (Tab, Backtab, a shortcut) only when asked to.
//
// Each printable character typed, and Enter (as the character 13), goes through the
// character filter first; editing keys (Backspace, Delete, the arrows) and shortcuts
// (Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+Z ...) reach the field untouched. Text the user brings in
// another way (the paste shortcut, the context menu's Paste, a middle-click, a drop) goes
// character by character through the same filter: what it discards is dropped, the rest is
// inserted as if typed. Control characters (line breaks, tabs) are dropped without reaching
// the filter.
class EntryEdit : public QLineEdit {
    Q_OBJECT

  public:
    // Given a typed character, clears it to discard it or changes it into the character to
    // insert. It judges against kept_text().
    using CharacterFilter = std::function<void(QChar& key)>;

    explicit EntryEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

    void set_max_entry_length(int length);
    void set_select_all_on_entry(bool select) { select_all_on_entry_ = select; }
    void set_character_filter(CharacterFilter filter) { character_filter_ = std::move(filter); }

    // The text that stays when a typed character replaces the selection.
    QString kept_text() const;

    // Inserts the text at the cursor, over the selection, as if its characters were typed.
    void insert_as_typed(const QString& text);
    void paste_as_typed();

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    bool select_all_on_entry_ = false;
    CharacterFilter character_filter_;
};
