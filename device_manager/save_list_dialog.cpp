/*
 * Asks for file names through Qt's static file dialogs, which return once the user has answered; a
 * cancelled dialog gives a null QString, which becomes an empty std::string.
 */
#include "device_manager/save_list_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

std::string QtSaveListDialog::save_list_name(QWidget& window, const std::string& title) {
    return QFileDialog::getSaveFileName(&window, QString::fromStdString(title),
                                        QDir::home().filePath("devices.csv"), "CSV (*.csv);;* (*)")
        .toStdString();
}

std::string QtSaveListDialog::compare_list_name(QWidget& window, const std::string& title,
                                                const std::string& kept) {
    // Only the folder of the kept path is used: /data/lists/a.csv opens the dialog in /data/lists.
    const QString folder =
        kept.empty() ? QDir::homePath() : QFileInfo(QString::fromStdString(kept)).absolutePath();
    return QFileDialog::getOpenFileName(&window, QString::fromStdString(title), folder,
                                        "CSV (*.csv);;* (*)")
        .toStdString();
}
