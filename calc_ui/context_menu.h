#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

// One entry of a context menu: its text, an optional shortcut and what it does. An entry
// without text is a separator.
struct MenuEntry {
    QString text;
    std::function<void()> run;
    QKeySequence shortcut = {};
};

// Gives the widget a context menu of the entries, in their order. An entry's shortcut works
// anywhere in the window, also while the widget is hidden behind another tab.
void set_context_menu(QWidget& widget, QWidget& window, const std::vector<MenuEntry>& entries);
