#include "calc_ui/qt_calculator_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

#include "window_helpers/plain_error_box.h"

// Default extension and filter are set before every use, as the window's dialogs are. A dialog
// opens in the folder last used for its kind of file, the working folder when there is none (or
// it is gone); a suggested file keeps its name but moves to the folder last used.
std::string QtCalculatorDialogs::ask(DialogFolder kind, Mode mode, const char* suffix,
                                     const char* filter, const std::string& suggested) {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(mode == Mode::open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(mode == Mode::open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    dialog.setNameFilter(filter);
    // Always set: a Qt file dialog would otherwise open where the last one of any kind did.
    const QString folder = QString::fromStdString(folders_.folder(kind));
    const bool in_last_folder = !folder.isEmpty() && QFileInfo(folder).isDir();
    dialog.setDirectory(in_last_folder ? folder : QDir::currentPath());
    if (!suggested.empty()) {
        const QFileInfo file(QString::fromStdString(suggested));
        dialog.selectFile(in_last_folder ? QDir(folder).filePath(file.fileName())
                                         : file.filePath());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    // In the system's form (backslashes on Windows), as the messages and the report name it.
    const std::string chosen =
        QDir::toNativeSeparators(dialog.selectedFiles().constFirst()).toStdString();
    folders_.remember(kind, chosen);
    return chosen;
}

std::string QtCalculatorDialogs::save_settings_name() {
    return ask(DialogFolder::settings, Mode::save, "txt", "Text files (*.txt *.TXT)");
}

std::string QtCalculatorDialogs::open_settings_name() {
    return ask(DialogFolder::settings, Mode::open, "txt", "Text files (*.txt *.TXT)");
}

std::string QtCalculatorDialogs::save_picture_name() {
    return ask(DialogFolder::image, Mode::save, "bmp", "Image files (*.bmp *.BMP)");
}

std::string QtCalculatorDialogs::save_report_name(const std::string& suggested) {
    return ask(DialogFolder::report, Mode::save, "pdf", "PDF documents (*.pdf *.PDF)", suggested);
}

std::string QtCalculatorDialogs::save_svg_name() {
    return ask(DialogFolder::image, Mode::save, "svg", "SVG drawings (*.svg *.SVG)");
}

bool QtCalculatorDialogs::choose_printer(QPrinter& printer) {
    QPrintDialog dialog(&printer, parent_);
    dialog.setWindowTitle("Print report");
    return dialog.exec() == QDialog::Accepted;
}

void QtCalculatorDialogs::show_write_error(const std::string& message) {
    window_helpers::show_plain_error_box(parent_, "PYL Calculation Tool",
                                         QString::fromStdString(message));
}
