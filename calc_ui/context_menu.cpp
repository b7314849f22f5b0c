/*
 * Turns menu entries into actions owned by the widget, which shows them as its context menu.
 */
#include "calc_ui/context_menu.h"

#include <QAction>
#include <QWidget>

void set_context_menu(QWidget& widget, QWidget& window, const std::vector<MenuEntry>& entries) {
    widget.setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const MenuEntry& entry : entries) {
        auto* action = new QAction(entry.text, &widget);
        if (entry.text.isEmpty()) {
            action->setSeparator(true);
        } else {
            QObject::connect(action, &QAction::triggered, &widget, entry.run);
        }
        widget.addAction(action);
        if (!entry.shortcut.isEmpty()) {
            action->setShortcut(entry.shortcut);
            action->setShortcutContext(Qt::WindowShortcut);
            // Added to the window too, the action keeps its shortcut working when the widget
            // itself is not visible.
            window.addAction(action);
        }
    }
}
