#pragma once

#include <string>

class QWidget;

// The file dialogs in which the user names the file that "Save list…" writes and the one that
// "Compare with list…" reads. main.cpp hands the
// real one to the device table; tests answer it ahead.
class SaveListDialog {
  public:
    virtual ~SaveListDialog() = default;

    // Asks over the window, under the title, asking again before an existing file is replaced.
    // The chosen file's path in UTF-8, or an empty text when the user cancels.
    virtual std::string save_list_name(QWidget& window, const std::string& title) = 0;

    // Asks over the window, under the title, for a saved list to compare the table with,
    // starting in the folder of `kept` (the list compared with last) when one is given. The
    // chosen file's path in UTF-8, or an empty text when the user cancels.
    virtual std::string compare_list_name(QWidget& window, const std::string& title,
                                          const std::string& kept) = 0;
};

// The dialogs as Qt's save and open dialogs, starting in the user's home folder (saving offers
// devices.csv there): the working folder is where the program is installed.
class QtSaveListDialog final : public SaveListDialog {
  public:
    std::string save_list_name(QWidget& window, const std::string& title) override;
    std::string compare_list_name(QWidget& window, const std::string& title,
                                  const std::string& kept) override;
};
