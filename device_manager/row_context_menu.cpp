/*
 * Builds the popup from entries the caller has already chosen and ordered, taking each text
 * through row_menu_term and the catalogue. The keys are shown beside the texts, and a pick is
 * handed to the caller's callback; nothing here carries out an entry.
 */
#include "device_manager/row_context_menu.h"

#include <QKeySequence>

#include "common_logic/language_manager.h"

namespace {

// The key that does the same as the entry.
QKeySequence entry_keys(RowMenuEntry entry) {
    switch (entry) {
        case RowMenuEntry::open_web_page:
            return QKeySequence(Qt::Key_Enter);
        case RowMenuEntry::open_telnet:
            return QKeySequence(Qt::Key_T);
        case RowMenuEntry::open_ftp:
            return QKeySequence(Qt::Key_F);
        case RowMenuEntry::copy_ip_address:
            return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
        case RowMenuEntry::copy_row:
            return QKeySequence::Copy;
        case RowMenuEntry::save_list:
            return QKeySequence::Save;
        case RowMenuEntry::compare_list:
            return QKeySequence(Qt::CTRL | Qt::Key_E);
    }
    return {};
}

}  // namespace

std::unique_ptr<QMenu> row_context_menu(const std::vector<RowMenuEntry>& entries,
                                        const Language::Manager& catalogue,
                                        std::function<void(RowMenuEntry)> chosen, QWidget* parent) {
    auto menu = std::make_unique<QMenu>(parent);
    for (const RowMenuEntry entry : entries) {
        const bool group_starts =
            entry == RowMenuEntry::copy_ip_address || entry == RowMenuEntry::save_list;
        // The check for an empty menu keeps a separator from standing first: without a row the
        // entries begin at save_list, which starts a group but has nothing above it.
        if (group_starts && !menu->actions().isEmpty()) {
            menu->addSeparator();
        }
        QAction* action =
            menu->addAction(QString::fromStdString(catalogue.term_label(row_menu_term(entry))));
        action->setShortcut(entry_keys(entry));
        action->setShortcutVisibleInContextMenu(true);
        // The lambda holds its own copies of chosen and entry, since the parameter and the loop
        // variable are gone by the time the user picks.
        QObject::connect(action, &QAction::triggered, menu.get(),
                         [chosen, entry] { chosen(entry); });
    }
    return menu;
}
