#pragma once

#include <string>

// The file dialogs of the calculator window. Each returns the chosen file name, or an empty
// text when the user cancels. Tests answer them without showing anything.
class CalculatorDialogs {
  public:
    virtual ~CalculatorDialogs() = default;

    // save_savedialog_: a text file, asking before an existing file is overwritten.
    virtual std::string save_settings_name() = 0;
    // open_opendialog_: an existing text file.
    virtual std::string open_settings_name() = 0;
    // save_savepicturedialog_: a bitmap file, asking before an existing file is overwritten.
    virtual std::string save_picture_name() = 0;

    // The error box shown when the settings or the image cannot be written.
    virtual void show_write_error(const std::string& message) = 0;
};
