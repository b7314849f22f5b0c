/*
 * Checks which entries row_menu_entries() returns, and in which order, for a click on a row and
 * for one below the rows.
 */
#include "device_manager/row_menu.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Entry = RowMenuEntry;

struct MenuCase {
    std::uint32_t services;
    bool secure_mode;
    std::vector<Entry> opening;  // the entries before the copies and the list entries
};

class RowMenuCases : public ::testing::TestWithParam<MenuCase> {};

TEST_P(RowMenuCases, OffersEachOpeningOnlyWhereTheDeviceOffersItAndFtpInSecureMode) {
    // Whole vectors are compared, so a missing, extra or misplaced entry fails the case.
    std::vector<Entry> expected = GetParam().opening;
    expected.insert(expected.end(), {Entry::copy_ip_address, Entry::copy_row, Entry::save_list,
                                     Entry::compare_list});
    EXPECT_EQ(row_menu_entries(true, GetParam().services, GetParam().secure_mode), expected);
}

// Bit 1 offers the web page, bit 2 telnet and bit 4 FTP, the last only in secure mode: 7 gives two
// openings without it and three with it. 0xFFFFFFF8 sets every bit except these three and must add
// nothing.
INSTANTIATE_TEST_SUITE_P(
    ServiceBits, RowMenuCases,
    ::testing::Values(MenuCase{0, true, {}}, MenuCase{1, false, {Entry::open_web_page}},
                      MenuCase{2, false, {Entry::open_telnet}}, MenuCase{4, false, {}},
                      MenuCase{4, true, {Entry::open_ftp}},
                      MenuCase{7, false, {Entry::open_web_page, Entry::open_telnet}},
                      MenuCase{
                          7, true, {Entry::open_web_page, Entry::open_telnet, Entry::open_ftp}},
                      MenuCase{0xFFFFFFF8u, true, {}}),
    [](const auto& info) {
        // The suffix keeps the names unique, since 4 and 7 each occur in both modes.
        return "bits_" + std::to_string(info.param.services) +
               (info.param.secure_mode ? "_secure" : "");
    });

// All three service bits and secure mode are passed, so the openings are left out only because no
// row was hit.
TEST(RowMenu, BelowTheRowsOffersOnlySavingAndComparingTheList) {
    EXPECT_EQ(row_menu_entries(false, 7, true),
              (std::vector<Entry>{Entry::save_list, Entry::compare_list}));
}

}  // namespace
