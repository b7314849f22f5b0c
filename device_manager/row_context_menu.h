#pragma once

#include <QMenu>
#include <functional>
#include <memory>
#include <vector>

#include "device_manager/row_menu.h"

namespace Language {
class Manager;
}

// The device table's row menu as a popup: each entry's text from the catalogue with its key
// beside it, a separator before the copies and before "Save list…". Picking an entry calls
// `chosen` with it.
std::unique_ptr<QMenu> row_context_menu(const std::vector<RowMenuEntry>& entries,
                                        const Language::Manager& catalogue,
                                        std::function<void(RowMenuEntry)> chosen, QWidget* parent);
