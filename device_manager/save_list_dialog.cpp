#include "device_manager/save_list_dialog.h"

#include <QDir>
#include <QFileDialog>

std::string QtSaveListDialog::save_list_name(QWidget& window, const std::string& title) {
    return QFileDialog::getSaveFileName(&window, QString::fromStdString(title),
                                        QDir::home().filePath("devices.csv"), "CSV (*.csv);;* (*)")
        .toStdString();
}
