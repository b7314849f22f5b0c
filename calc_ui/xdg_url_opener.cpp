/*
 * Runs xdg-open with the address as one argument, without a shell between.
 */
#include "calc_ui/xdg_url_opener.h"

#include <QProcess>
#include <QString>
#include <QStringList>

void XdgUrlOpener::open_url(const std::string& url) {
    QProcess::startDetached("xdg-open", QStringList{QString::fromStdString(url)});
}
