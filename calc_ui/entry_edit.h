#pragma once

#include <QLineEdit>

// An edit field of the calculator. Its length limit holds for what the user types or pastes,
// not for texts the program puts in. Unlike a plain QLineEdit it selects its whole text on
// keyboard entry (Tab, Backtab, a shortcut) only when asked to.
class EntryEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit EntryEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

    void set_max_entry_length(int length);
    void set_select_all_on_entry(bool select) { select_all_on_entry_ = select; }

  protected:
    void focusInEvent(QFocusEvent* event) override;

  private:
    bool select_all_on_entry_ = false;
};
