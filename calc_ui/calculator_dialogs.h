#pragma once

#include <string>
#include <system_error>

class QPrinter;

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
    // The report as a PDF file, asking before an existing file is overwritten; the dialog
    // offers the suggested name, when there is one.
    virtual std::string save_report_name(const std::string& suggested) = 0;
    // The chart as an SVG file, asking before an existing file is overwritten.
    virtual std::string save_svg_name() = 0;
    // The print dialog: sets up the printer; false when the user cancels.
    virtual bool choose_printer(QPrinter& printer) = 0;

    // The error box shown when the settings, an image, the report or the chart cannot be
    // written.
    virtual void show_write_error(const std::string& message) = 0;
};

// "Cannot write the KIND file PATH: REASON." for a file the window could not write.
inline std::string cannot_write_text(const char* kind, const std::string& path,
                                     const std::error_code& error) {
    return "Cannot write the " + std::string(kind) + " file " + path + ": " + error.message() + ".";
}
