#include "calc_ui/qt_calculator_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Default extension and filter are set before every use, as the window's dialogs are.
std::string ask(QWidget* parent, QFileDialog::AcceptMode mode, const QString& suffix,
                const QString& filter, const std::string& suggested = {}) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    dialog.setNameFilter(filter);
    if (!suggested.empty()) {
        dialog.selectFile(QString::fromStdString(suggested));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst().toStdString();
}

}  // namespace

std::string QtCalculatorDialogs::save_settings_name() {
    return ask(parent_, QFileDialog::AcceptSave, "txt", "Text files (*.txt *.TXT)");
}

std::string QtCalculatorDialogs::open_settings_name() {
    return ask(parent_, QFileDialog::AcceptOpen, "txt", "Text files (*.txt *.TXT)");
}

std::string QtCalculatorDialogs::save_picture_name() {
    return ask(parent_, QFileDialog::AcceptSave, "bmp", "Image files (*.bmp *.BMP)");
}

std::string QtCalculatorDialogs::save_report_name(const std::string& suggested) {
    return ask(parent_, QFileDialog::AcceptSave, "pdf", "PDF documents (*.pdf *.PDF)", suggested);
}

std::string QtCalculatorDialogs::save_svg_name() {
    return ask(parent_, QFileDialog::AcceptSave, "svg", "SVG drawings (*.svg *.SVG)");
}

bool QtCalculatorDialogs::choose_printer(QPrinter& printer) {
    QPrintDialog dialog(&printer, parent_);
    dialog.setWindowTitle("Print report");
    return dialog.exec() == QDialog::Accepted;
}

void QtCalculatorDialogs::show_write_error(const std::string& message) {
    QMessageBox::critical(parent_, "PYL Calculation Tool", QString::fromStdString(message));
}
