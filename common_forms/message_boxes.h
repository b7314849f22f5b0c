#pragma once

#include <string>

// The device tools' message boxes, their texts in UTF-8. main.cpp hands the real ones to the
// windows; tests answer them ahead.
class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;

    // Asks with Yes and No and a question mark; true for Yes.
    virtual bool ask_yes_no(const std::string& title, const std::string& text) = 0;

    // Tells with OK and a warning sign.
    virtual void show_warning(const std::string& title, const std::string& text) = 0;

    // Tells with OK and an error sign.
    virtual void show_error(const std::string& title, const std::string& text) = 0;
};

// The boxes as QMessageBox shows them. They have no owner window, show their text as plain
// text, stay on top of every window and keep the whole program waiting.
class QtMessageBoxes final : public MessageBoxes {
  public:
    bool ask_yes_no(const std::string& title, const std::string& text) override;
    void show_warning(const std::string& title, const std::string& text) override;
    void show_error(const std::string& title, const std::string& text) override;
};
