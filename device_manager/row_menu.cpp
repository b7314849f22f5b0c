/*
 * Decides which entries the row menu holds and maps each entry to its catalogue term. The list is
 * built in display order, so the order of the insertions is the order the user sees.
 */
#include "device_manager/row_menu.h"

std::vector<RowMenuEntry> row_menu_entries(bool on_row, std::uint32_t services, bool secure_mode) {
    if (!on_row) {
        return {RowMenuEntry::save_list, RowMenuEntry::compare_list};
    }
    std::vector<RowMenuEntry> entries;
    if ((services & 1u) != 0) {
        entries.push_back(RowMenuEntry::open_web_page);
    }
    if ((services & 2u) != 0) {
        entries.push_back(RowMenuEntry::open_telnet);
    }
    // Services 7 gives all three openings in secure mode but only web page and telnet outside it;
    // services 4 outside secure mode leaves just the copies and the list entries.
    if (secure_mode && (services & 4u) != 0) {
        entries.push_back(RowMenuEntry::open_ftp);
    }
    entries.insert(entries.end(), {RowMenuEntry::copy_ip_address, RowMenuEntry::copy_row,
                                   RowMenuEntry::save_list, RowMenuEntry::compare_list});
    return entries;
}

std::string_view row_menu_term(RowMenuEntry entry) {
    switch (entry) {
        case RowMenuEntry::open_web_page:
            return "main_menu_open_web_page";
        case RowMenuEntry::open_telnet:
            return "main_menu_open_telnet";
        case RowMenuEntry::open_ftp:
            return "main_menu_open_ftp";
        case RowMenuEntry::copy_ip_address:
            return "main_menu_copy_ip_address";
        case RowMenuEntry::copy_row:
            return "main_menu_copy_row";
        case RowMenuEntry::save_list:
            return "main_menu_save_list";
        case RowMenuEntry::compare_list:
            return "main_menu_compare_list";
    }
    // Reached only by a value outside the enumeration.
    return {};
}
