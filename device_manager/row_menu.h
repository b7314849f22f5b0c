#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The entries of the device table's row menu.
enum class RowMenuEntry {
    open_web_page,
    open_telnet,
    open_ftp,
    copy_ip_address,
    copy_row,
    save_list,
    compare_list
};

// The entries for a row whose device offers the services (bit 0 web page, bit 1 telnet, bit 2
// ftp), in menu order: each opening only where the device offers it, ftp only in secure mode
// (as the t and f keys have it), then the copies, "Save list…" and "Compare with list…". Without
// a row (on_row false) only the last two.
std::vector<RowMenuEntry> row_menu_entries(bool on_row, std::uint32_t services, bool secure_mode);

// The term of an entry's text.
std::string_view row_menu_term(RowMenuEntry entry);
