#pragma once

#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "tests/support/temp_folder.h"
#include "window_helpers/design_font.h"

// The one application object of a GUI test run. It is made on first use and left to the end
// of the process, as destroying it among the static objects at exit is not safe. Qt's own
// settings of the user (the file dialogs keep their history and last folder there) go to a
// folder of this process, not to ~/.config, which the user and every other run share.
inline QApplication& test_application() {
    if (auto* existing = qobject_cast<QApplication*>(QApplication::instance())) {
        return *existing;
    }
    static const TempFolder settings_folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(settings_folder.path().string()));
    static int argc = 1;
    static char name[] = "vandor_gui_test";
    static char* argv[] = {name, nullptr};
    auto* application = new QApplication(argc, argv);
    window_helpers::use_design_font_substitutes();  // the windows' font, as the programs have it
    return *application;
}

// Runs the action once the next modal window (a dialog or a message box) is up in its loop,
// so a test can answer it. Polls for a short while; the action gets the modal widget.
inline void when_modal_shown(std::function<void(QWidget&)> action, int attempts = 200) {
    QTimer::singleShot(10, [action, attempts] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            action(*modal);
        } else if (attempts > 0) {
            when_modal_shown(action, attempts - 1);
        }
    });
}
