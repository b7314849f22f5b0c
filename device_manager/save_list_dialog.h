#pragma once

#include <string>

class QWidget;

// The file dialog in which the user names the file that "Save list…" writes. main.cpp hands the
// real one to the device table; tests answer it ahead.
class SaveListDialog {
  public:
    virtual ~SaveListDialog() = default;

    // Asks over the window, under the title, asking again before an existing file is replaced.
    // The chosen file's path in UTF-8, or an empty text when the user cancels.
    virtual std::string save_list_name(QWidget& window, const std::string& title) = 0;
};

// The dialog as Qt's save dialog, offering devices.csv in the user's home folder: the working
// folder is where the program is installed.
class QtSaveListDialog final : public SaveListDialog {
  public:
    std::string save_list_name(QWidget& window, const std::string& title) override;
};
